// One copy of the game's storage code, for the test of several copies on one
// settings file: for every round, once a line on standard input says go, it
// finishes its games of the round, each merged into the table as at the end of
// a real game and followed by an option change, then reports the round done
// with a line on standard output. A refused write ends it with exit code 1.
//
//   settings-copy <folder> <copy number>

#include <QCoreApplication>

#include <iostream>
#include <string>

#include "storage/HighScoreTable.h"
#include "storage/SettingsFile.h"
#include "SettingsCopies.h"

using namespace fivaro;
using namespace fivaro::testing::copies;

int main(int argc, char** argv) {
    // The lock beside the file names its owner by the application.
    QCoreApplication application(argc, argv);
    if (argc != 3) {
        std::cerr << "usage: settings-copy <folder> <copy number>\n";
        return 2;
    }
    const QString folder = QString::fromLocal8Bit(argv[1]);
    const int copy = std::stoi(argv[2]);

    for (int round = 0; round < Rounds; ++round) {
        std::string go;
        if (!std::getline(std::cin, go))
            return 2;
        SettingsFile settings(RoundPath(folder, round));
        for (int game = 0; game < GamesPerCopy; ++game) {
            const Game played = GameOf(copy, game);
            std::optional<QString> error = UpdateHighScores(
                settings, {{played.name.toStdString(), played.score}}, played.date);
            if (!error)
                error = settings.WriteOption(OptionKey(copy, game), 1);
            if (error) {
                std::cerr << error->toStdString() << "\n";
                return 1;
            }
        }
        std::cout << round << std::endl;
    }
    return 0;
}
