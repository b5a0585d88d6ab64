#pragma once

#include <QComboBox>
#include <QDialog>
#include <QDialogButtonBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QTabBar>
#include <QTest>

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "base/ModalRunner.h"
#include "tests/support/GameTexts.h"
#include "tests/support/RandomChoice.h"
#include "tests/support/RandomMessageBoxes.h"

namespace fivaro::testing {

// A game has at most eight players, and a name counts by its first 255
// characters.
inline constexpr int MostPlayers = 8;
inline constexpr int NameLength = 255;

// A name as the game keeps it: its first 255 characters, an emoji or another
// character outside the basic plane counting as one.
inline QString KeptName(const QString& typed) {
    QString kept;
    int characters = 0;
    for (qsizetype i = 0; i < typed.size() && characters < NameLength; ++i, ++characters) {
        kept += typed[i];
        if (typed[i].isHighSurrogate() && i + 1 < typed.size())
            kept += typed[++i];
    }
    return kept;
}

// Two names are one player's when they differ at most in the case of letters
// a to z.
inline bool SamePlayer(const QString& a, const QString& b) {
    const auto fold = [](QChar c) {
        return c >= u'a' && c <= u'z' ? QChar(c.unicode() - u'a' + u'A') : c;
    };
    if (a.size() != b.size())
        return false;
    for (qsizetype i = 0; i < a.size(); ++i)
        if (fold(a[i]) != fold(b[i]))
            return false;
    return true;
}

// A tab shows a name's ampersands doubled, so that none becomes a mnemonic.
inline QString EscapedCaption(const QString& caption) {
    return QString(caption).replace(u'&', QStringLiteral("&&"));
}

// Names a player might type, the awkward ones well represented: markup and
// mnemonics that must show as typed, blanks that count, letters outside a to z
// whose case matters, right-to-left text, emoji, names longer than the 255
// characters that count, and names that read like another player's caption.
class RandomNames {
public:
    explicit RandomNames(RandomChoice& random) : random_(random) {}

    // A name, sometimes made from one typed earlier in the same dialog.
    QString Next(const QStringList& earlier) {
        static const std::vector<QString> plain{"Ann", "Bob", "Cid", "Dee",
                                                "Eve", "Fay", "Gus", "Hal"};
        static const std::vector<QString> awkward{
            "&",
            "&&",
            "A&B",
            "<b>x</b>",
            "<i>",
            "%1",
            "%2 %1",
            " ",
            "   ",
            "Ann ",
            " Ann",
            "a=b",
            "[Top10]",
            ";x",
            "\"quoted\"",
            "back\\slash",
            QString::fromUtf8("\u00e9"),
            QString::fromUtf8("\u00c9"),
            QString::fromUtf8("Stra\u00dfe"),
            QString::fromUtf8("\u00c5\u00c4\u00d6"),
            QString::fromUtf8("\U0001F3B2"),
            QString::fromUtf8("\U0001F469\u200D\U0001F469\u200D\U0001F467"),
            QString::fromUtf8("\u05e9\u05dc\u05d5\u05dd"),
            QString::fromUtf8("\u0645\u0631\u062d\u0628\u0627"),
            QString::fromUtf8("a\u200fb"),
            QString::fromUtf8("\u202eevil"),
            QString::fromUtf8("\u540d\u524d"),
            "0",
            "-1",
            "Ann (0)",
            "Bob (12)",
        };
        switch (random_.Weighted({6, 8, 2, 5, 2, 2})) {
        case 0:
            return random_.Pick(plain);
        case 1:
            return random_.Pick(awkward);
        case 2:
            return Long();
        case 3: {
            // Most of all the names whose case matters because of a letter
            // outside a to z.
            QStringList beyondAscii;
            for (const QString& name : earlier)
                if (std::any_of(name.begin(), name.end(),
                                [](QChar c) { return c.isLetter() && c.unicode() > 0x7f; }))
                    beyondAscii << name;
            if (beyondAscii.isEmpty() && random_.Chance(0.7)) {
                static const std::vector<QString> cased{
                    QString::fromUtf8("\u00e9"), QString::fromUtf8("\u00c6r\u00f8"),
                    QString::fromUtf8("\u03a3\u03bf\u03c6\u03af\u03b1"),
                    QString::fromUtf8("J\u00fcrgen")};
                return random_.Pick(cased);
            }
            const QStringList& from =
                !beyondAscii.isEmpty() && random_.Chance(0.7) ? beyondAscii : earlier;
            if (!from.isEmpty())
                return OtherCase(from[random_.Below(static_cast<int>(from.size()))]);
            return random_.Pick(plain);
        }
        case 4:
            // The caption a player's tab shows after a turn of 0 points.
            if (!earlier.isEmpty())
                return earlier[random_.Below(static_cast<int>(earlier.size()))] + " (0)";
            return random_.Pick(plain) + " (0)";
        default:
            if (!earlier.isEmpty())
                return earlier[random_.Below(static_cast<int>(earlier.size()))];
            return random_.Pick(awkward);
        }
    }

private:
    // Longer than the part that counts; the tail after it is random, so two of
    // these are often one player.
    QString Long() {
        static const std::vector<QString> fillers{"x", "Ab ", QString::fromUtf8("\u00e9"),
                                                  QString::fromUtf8("\U0001F3B2")};
        const QString filler = random_.Pick(fillers);
        QString name;
        while (name.size() < 240)
            name += filler;
        const int tail = random_.Between(10, 40);
        for (int i = 0; i < tail; ++i)
            name += QChar(u'a' + random_.Below(3));
        return name;
    }

    // The same name in other case: for a to z that is still the same player,
    // for any other letter a different one.
    QString OtherCase(const QString& name) {
        if (random_.Chance(0.5))
            return random_.Chance(0.5) ? name.toUpper() : name.toLower();
        QString flipped = name;
        for (QChar& c : flipped)
            c = c.isUpper() ? c.toLower() : c.toUpper();
        return flipped;
    }

    RandomChoice& random_;
};

// Works every dialog the game opens as a player would, with random choices from
// the test's generator, and checks what each step of the New Game and High
// Scores dialogs shows against what the step should do.
//
// New Game: names typed and entered with Enter, sometimes Start Game with an
// empty box or a name not yet entered, sometimes Esc or Cancel, whose question
// the boxes answer; at most `maxPlayers` new names. High Scores: sometimes
// Clear High Scores, then OK or Esc. Computer Opponents: a number (mostly one
// to three) and a strength, then mostly OK, else Cancel or Esc. The results
// and About: OK.
class RandomModalRunner : public ModalRunner {
public:
    using Kind = RandomMessageBoxes::Kind;

    struct Result {
        QString dialogClass;
        QString named;
        QString score;
    };

    RandomModalRunner(RandomChoice& random, RandomMessageBoxes& boxes)
        : random_(random), boxes_(boxes), names_(random) {}

    int maxPlayers = MostPlayers;
    // The chance, per step of the New Game dialog, of pressing Esc or Cancel.
    double quitChance = 0.05;
    // The people's seats the New Game dialog offers: it closes by itself once
    // they are taken.
    int seats = MostPlayers;

    // Set by every New Game dialog that closes to start a game: the names it
    // should have put on the tabs, as the game keeps them.
    std::optional<std::vector<std::string>> players;
    // The result dialogs shown, and whether a Clear was answered Yes.
    std::vector<Result> results;
    bool tableCleared = false;
    // The computer opponents and their strength chosen with OK.
    std::optional<std::pair<int, int>> opponents;
    int runs = 0;

    // Lets the test look at the High Scores dialog when it opens and after each Clear.
    std::function<void(QDialog&)> onHighScores;
    // Lets the test look at the Computer Opponents dialog as it opens.
    std::function<void(QDialog&)> onOpponents;
    // The error a write to the settings file would give now, if any.
    std::function<std::optional<QString>()> writeRefusal;
    std::function<void(const QString&)> trace;

    // Forgets what the last action's dialogs did.
    void Clear() {
        players.reset();
        results.clear();
        tableCleared = false;
        opponents.reset();
    }

    int Run(QDialog& dialog) override {
        ++runs;
        WorkingDialog working(boxes_);
        dialog.setResult(QDialog::Rejected);
        dialog.show();
        const QString name = dialog.objectName();
        if (name == "frmNewGame")
            WorkNewGame(dialog);
        else if (name == "frmTop10")
            WorkHighScores(dialog);
        else if (name == "frmWinner" || name == "frmTie")
            WorkResult(dialog);
        else if (name == "frmOpponents")
            WorkOpponents(dialog);
        else if (name == "frmAbout")
            Click(dialog, "BitBtn1");
        else
            ADD_FAILURE() << "a dialog nobody expected: " << name.toStdString();
        if (dialog.isVisible()) {
            ADD_FAILURE() << name.toStdString() << " is still open after its last step";
            dialog.hide();
        }
        return dialog.result();
    }

private:
    void Say(const QString& line) {
        if (trace)
            trace("    " + line);
    }

    void Click(QDialog& dialog, const char* button) {
        auto* found = dialog.findChild<QPushButton*>(button);
        if (!found) {
            ADD_FAILURE() << dialog.objectName().toStdString() << " has no " << button;
            dialog.reject();
            return;
        }
        QTest::mouseClick(found, Qt::LeftButton);
    }

    // The boxes shown since `from` must be exactly these.
    void ExpectBoxes(std::size_t from, const std::vector<std::pair<Kind, QString>>& expected,
                     const QString& step) {
        std::vector<std::pair<Kind, QString>> seen;
        for (std::size_t i = from; i < boxes_.shown.size(); ++i)
            seen.emplace_back(boxes_.shown[i].kind, boxes_.shown[i].text);
        if (seen != expected) {
            std::string texts;
            for (const auto& [kind, text] : seen)
                texts += "\n  \"" + text.toStdString() + "\"";
            ADD_FAILURE() << step.toStdString() << ": expected " << expected.size()
                          << " box(es), saw " << seen.size() << ":" << texts;
        }
    }

    bool LastAnswer() const { return !boxes_.shown.empty() && boxes_.shown.back().yes; }

    void WorkNewGame(QDialog& dialog) {
        auto* edit = dialog.findChild<QLineEdit*>("PlayerName");
        auto* tabs = dialog.parentWidget() ? dialog.parentWidget()->findChild<QTabBar*>("tsPlayers")
                                           : nullptr;
        if (!edit || !tabs) {
            ADD_FAILURE() << "the New Game dialog lacks its name box or the window its tabs";
            dialog.reject();
            return;
        }
        if (tabs->count() != 0)
            ADD_FAILURE() << "the New Game dialog opened on " << tabs->count() << " players";

        QStringList entered;
        QStringList typed;
        const int wanted = random_.Between(1, maxPlayers);
        const auto isPlayer = [&entered](const QString& text) {
            return std::any_of(entered.begin(), entered.end(), [&text](const QString& name) {
                return SamePlayer(name, KeptName(text));
            });
        };
        const auto checkTabs = [&](const QString& step) {
            QStringList expected;
            for (const QString& name : entered)
                expected << EscapedCaption(name);
            QStringList shown;
            for (int i = 0; i < tabs->count(); ++i)
                shown << tabs->tabText(i);
            if (shown != expected)
                ADD_FAILURE() << step.toStdString() << ": the tabs read \""
                              << shown.join("\", \"").toStdString() << "\", not \""
                              << expected.join("\", \"").toStdString() << "\"";
        };
        // Adds the text in the box as a step of the dialog would.
        const auto add = [&](const QString& text) {
            if (!text.isEmpty() && !isPlayer(text))
                entered << KeptName(text);
        };

        for (int step = 0; dialog.isVisible(); ++step) {
            const std::size_t before = boxes_.shown.size();
            const QString text = edit->text();
            const bool enough = static_cast<int>(entered.size()) >= wanted || step > 40;
            const int choice = enough ? 1 : random_.Weighted({60, 8, 5, 8, 8});
            if (step > 60 && entered.empty()) {
                // Every name so far was refused or never entered: start with one at last.
                edit->setText("Zed");
            }
            if (step <= 60 && random_.Chance(quitChance)) {
                const bool byKey = random_.Chance(0.5);
                Say(byKey ? "Esc" : "Cancel");
                if (byKey)
                    QTest::keyClick(&dialog, Qt::Key_Escape);
                else
                    Click(dialog, "CancelBtn");
                ExpectBoxes(before, {{Kind::Confirm, QuitGameText}}, "Esc in New Game");
                if (LastAnswer()) {
                    if (dialog.isVisible() || dialog.result() != QDialog::Rejected)
                        ADD_FAILURE() << "quitting did not close the New Game dialog as Cancel";
                    return;
                }
                if (!dialog.isVisible() || edit->text() != text)
                    ADD_FAILURE() << "No to quitting did not leave the New Game dialog as it was";
            } else if (choice == 0) {
                const QString name = names_.Next(typed);
                typed << name;
                edit->setText(name);
                if (edit->text() != name)
                    ADD_FAILURE() << "the name box changed \"" << name.toStdString() << "\" to \""
                                  << edit->text().toStdString() << "\"";
                const bool player = isPlayer(name);
                Say("type \"" + name.left(40) + (name.size() > 40 ? "...\"" : "\"") + " + Enter");
                QTest::keyClick(edit, Qt::Key_Return);
                add(name);
                ExpectBoxes(
                    before,
                    player ? std::vector<std::pair<Kind, QString>>{{Kind::Error, DuplicateNameText}}
                           : std::vector<std::pair<Kind, QString>>{},
                    "Enter on a name");
                checkTabs("Enter on a name");
                if (static_cast<int>(entered.size()) == seats)
                    break;
                if (!edit->text().isEmpty())
                    ADD_FAILURE() << "the name box was not emptied after Enter";
            } else if (choice == 1) {
                // Now and then a name typed but not entered, which Start Game adds.
                if (step <= 60 && static_cast<int>(entered.size()) < maxPlayers &&
                    random_.Chance(0.3)) {
                    const QString name = names_.Next(typed);
                    typed << name;
                    edit->setText(name);
                }
                const QString inBox = edit->text();
                Say("Start Game with \"" + inBox.left(40) + "\" in the box");
                Click(dialog, "StartGameBtn");
                add(inBox);
                ExpectBoxes(before,
                            entered.empty()
                                ? std::vector<std::pair<Kind, QString>>{{Kind::Error, NoPlayerText}}
                                : std::vector<std::pair<Kind, QString>>{},
                            "Start Game");
                checkTabs("Start Game");
                if (!entered.empty())
                    break;
            } else if (choice == 4) {
                const QString name = names_.Next(typed);
                typed << name;
                Say("type \"" + name.left(40) + (name.size() > 40 ? "...\"" : "\"") +
                    " without Enter");
                edit->setText(name);
                ExpectBoxes(before, {}, "typing a name");
                checkTabs("typing a name");
            } else if (choice == 2) {
                Say("Enter on an empty box");
                edit->clear();
                QTest::keyClick(edit, Qt::Key_Return);
                ExpectBoxes(before, {}, "Enter on an empty box");
                checkTabs("Enter on an empty box");
            } else {
                Say("Start Game with an empty box");
                edit->clear();
                Click(dialog, "StartGameBtn");
                ExpectBoxes(before,
                            entered.empty()
                                ? std::vector<std::pair<Kind, QString>>{{Kind::Error, NoPlayerText}}
                                : std::vector<std::pair<Kind, QString>>{},
                            "Start Game with an empty box");
                if (!entered.empty())
                    break;
            }
        }
        if (dialog.isVisible() || dialog.result() != QDialog::Accepted)
            ADD_FAILURE() << "the New Game dialog did not close to start a game with "
                          << entered.size() << " players";
        checkTabs("closing the New Game dialog");
        players.emplace();
        for (const QString& name : entered)
            players->push_back(name.toStdString());
    }

    void WorkHighScores(QDialog& dialog) {
        if (onHighScores)
            onHighScores(dialog);
        while (random_.Chance(0.4)) {
            const std::size_t before = boxes_.shown.size();
            const std::optional<QString> refusal = writeRefusal ? writeRefusal() : std::nullopt;
            Click(dialog, "ClearBtn");
            const bool yes = before < boxes_.shown.size() && boxes_.shown[before].yes;
            Say(QString("Clear High Scores, ") + (yes ? "Yes" : "No"));
            std::vector<std::pair<Kind, QString>> expected{{Kind::Confirm, ClearQuestion}};
            if (yes && refusal)
                expected.emplace_back(Kind::Error, *refusal);
            ExpectBoxes(before, expected, "Clear High Scores");
            tableCleared = tableCleared || (yes && !refusal);
            if (!dialog.isVisible())
                ADD_FAILURE() << "Clear High Scores closed the dialog";
            if (onHighScores)
                onHighScores(dialog);
        }
        if (random_.Chance(0.8)) {
            Say("OK");
            Click(dialog, "OkBtn");
        } else {
            Say("Esc");
            QTest::keyClick(&dialog, Qt::Key_Escape);
        }
    }

    void WorkOpponents(QDialog& dialog) {
        auto* count = dialog.findChild<QSpinBox*>("OpponentCount");
        auto* strength = dialog.findChild<QComboBox*>("OpponentStrength");
        auto* buttons = dialog.findChild<QDialogButtonBox*>("Buttons");
        if (!count || !strength || !buttons) {
            ADD_FAILURE() << "the Computer Opponents dialog lacks its number, strength or buttons";
            dialog.reject();
            return;
        }
        if (onOpponents)
            onOpponents(dialog);
        // Mostly few, so that games with them still come to their end.
        const int chosen = random_.Chance(0.15)   ? 0
                           : random_.Chance(0.85) ? random_.Between(1, 3)
                                                  : random_.Between(4, MostPlayers - 1);
        const int strong = random_.Below(strength->count());
        count->setValue(chosen);
        strength->setCurrentIndex(strong);
        switch (random_.Weighted({7, 2, 1})) {
        case 0:
            Say(QString("%1 computer opponent(s), %2, OK")
                    .arg(chosen)
                    .arg(strength->currentText()));
            opponents = std::pair{chosen, strong};
            QTest::mouseClick(buttons->button(QDialogButtonBox::Ok), Qt::LeftButton);
            break;
        case 1:
            Say("Cancel");
            QTest::mouseClick(buttons->button(QDialogButtonBox::Cancel), Qt::LeftButton);
            break;
        default:
            Say("Esc");
            QTest::keyClick(&dialog, Qt::Key_Escape);
            break;
        }
    }

    void WorkResult(QDialog& dialog) {
        const auto text = [&dialog](const char* name) {
            const auto* label = dialog.findChild<QLabel*>(name);
            return label ? label->text() : QString("(no %1)").arg(name);
        };
        results.push_back({dialog.metaObject()->className(), text("lblWinner"), text("lblScore")});
        Say(QString(dialog.metaObject()->className()) + " \"" + text("lblWinner").left(40) + "\" " +
            text("lblScore") + ", OK");
        Click(dialog, "BitBtn1");
    }

    RandomChoice& random_;
    RandomMessageBoxes& boxes_;
    RandomNames names_;
};

} // namespace fivaro::testing
