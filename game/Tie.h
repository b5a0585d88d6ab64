#pragma once

#include <QDialog>
#include <QFont>

#include <cstdint>
#include <string>
#include <vector>

namespace fivaro {

// Announces the players who share the highest final total.
class TfrmTie : public QDialog {
    Q_OBJECT
public:
    // The names come joined as the dialog reads them ("Ann, Bob and Cid").
    TfrmTie(const QString& names, std::int16_t score, QWidget* parent);
    // The names one by one: joined with the words of the player's language,
    // and each cut to its share of the box where they do not all fit.
    TfrmTie(const std::vector<std::string>& names, std::int16_t score, QWidget* parent);

    // The names joined with the words of the player's language.
    static QString JoinNames(const std::vector<std::string>& names);

private:
    // The words between two names and before the last, in the player's language.
    static QString Between();
    static QString BeforeLast();
    // The names as the box shows them, where they do not all fit whole on a line.
    static QString ShownNames(const std::vector<std::string>& names);
    static QFont NamesFont();
    void LayOut(const QString& shownNames, const QString& names, std::int16_t score);
};

} // namespace fivaro
