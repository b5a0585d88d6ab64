// A copy of the game's recording, for the tests of kills and of several
// copies on one records file: it plays games by the rules and records every
// action as the game does, and after each finished game writes its id on a
// line of standard output. A refused write ends it with exit code 1.
//
//   records-writer <file> <games, 0 for no end> <seed>

#include <QCoreApplication>

#include <iostream>
#include <string>

#include "RecordedPlay.h"

using namespace fivaro;

int main(int argc, char** argv) {
    QCoreApplication application(argc, argv);
    if (argc != 4) {
        std::cerr << "usage: records-writer <file> <games> <seed>\n";
        return 2;
    }
    GameRecords records(QString::fromLocal8Bit(argv[1]));
    if (const GameRecords::OpenOutcome outcome = records.Open();
        outcome.opening != GameRecords::Opening::Opened) {
        std::cerr << "the file could not be opened as it was (" << static_cast<int>(outcome.opening)
                  << ")\n";
        return 1;
    }
    const int games = std::stoi(argv[2]);
    FaceGenerator faces(static_cast<std::uint32_t>(std::stoul(argv[3])));
    for (int game = 0; games == 0 || game < games; ++game) {
        std::vector<RecordedSeat> seats{{QStringLiteral("Ann %1").arg(game), std::nullopt}};
        if (game % 2 == 1)
            seats.push_back({QStringLiteral("Computer"), Strength::Easy});
        const std::optional<testing::PlayedGame> played =
            testing::PlayRecordedGame(records, faces, seats);
        if (!played) {
            std::cerr << "a write was refused\n";
            return 1;
        }
        std::cout << played->id << std::endl;
    }
    return 0;
}
