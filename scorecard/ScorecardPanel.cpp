/*
 * Builds the scorecard from child widgets at fixed pixel positions and later refreshes their text,
 * colours and spoken names. The constructor adds pictures, captions, cells, totals and tabs in
 * turn, and cells_, categoryLabels_ and totals_ keep the label pointers that later calls write
 * through. ShowCard copies a card and its ready-made totals into those labels, while
 * ShowScoringSuggestions recolours the category captions and passes the same flags to the cells.
 * Focus is steered by the cells' signals: a move request is turned into a target cell by
 * MoveOnCard, and the cell that takes the focus becomes the card's Tab stop.
 */
#include "scorecard/ScorecardPanel.h"

#include <QLabel>
#include <QTabBar>

#include <string_view>
#include <utility>

#include "base/Labels.h"
#include "base/Look.h"
#include "base/Spoken.h"
#include "rules/Totals.h"
#include "scorecard/CardWords.h"
#include "scorecard/GridPicture.h"
#include "scorecard/LogoPicture.h"
#include "scorecard/PlayerTabBar.h"

namespace fivaro {
namespace {

using look::Style;

constexpr int CellWidth = 39;
constexpr int CellHeight = 16;
// Left edges by Index(column). They step by 40 while a cell is 39 wide, so one pixel stays free
// between neighbours: 168 + 39 = 207, and the next cell begins at 208.
constexpr std::array<int, ColumnCount> UpperLefts{168, 208, 248};
constexpr std::array<int, ColumnCount> LowerLefts{447, 487, 527};
// The bonus Fivaro row stands one pixel to the left of the other lower cells.
constexpr std::array<int, ColumnCount> BonusFivaroLefts{446, 486, 526};

// Per category, where its caption and cells stand.
struct CategoryRow {
    // One top per column, because a row need not be level: Twos stands at 38, 39 and 37.
    std::array<int, ColumnCount> tops;
    int captionTop;
};

// Looked up by Index(category), so the rows must keep the order of the enum's values. The tops
// start over after Sixes because the two sections stand side by side.
constexpr std::array<CategoryRow, CategoryCount> CategoryRows{{
    {{21, 21, 21}, 22},     // Aces
    {{38, 39, 37}, 39},     // Twos
    {{55, 55, 55}, 56},     // Threes
    {{72, 72, 72}, 73},     // Fours
    {{89, 89, 89}, 91},     // Fives
    {{107, 107, 107}, 107}, // Sixes
    {{20, 20, 20}, 20},     // 3 of a kind
    {{37, 37, 37}, 37},     // 4 of a kind
    {{54, 54, 54}, 54},     // Full house
    {{71, 71, 71}, 71},     // Small Straight
    {{88, 88, 88}, 88},     // Large Straight
    {{106, 106, 106}, 105}, // Fivaro!
    {{123, 123, 123}, 122}, // Chance
}};

bool IsUpper(Category category) {
    return SectionOf(category) == Section::Upper;
}

// The word of the category's labels, `Ones` for `lblOnes` and `Ones1`.
QString Word(Category category) {
    const std::string_view word = FactsOf(category).word;
    // A string_view need not end in a zero byte, so its length is passed along.
    return QString::fromLatin1(word.data(), static_cast<qsizetype>(word.size()));
}

// The text is kept untranslated, only marked for translation; AddCaptions looks it up with tr()
// when it makes the label.
struct Caption {
    const char* name;
    int left, top, width, height;
    const char* text;
    QFont font;
    QColor color;
};

// The metric twins of the old fonts run a little wider in bold; a caption that
// would be clipped is set a pixel smaller instead.
void ShrinkToFit(QLabel& label) {
    QFont font = label.font();
    // Stops at 8 pixels even if the text is still too wide, so a very long translation stays
    // clipped. A font sized in points reports a pixel size of -1 and is left as it is.
    while (font.pixelSize() > 8 &&
           QFontMetrics(font).horizontalAdvance(label.text()) > label.width()) {
        font.setPixelSize(font.pixelSize() - 1);
    }
    label.setFont(font);
}

// Category values count from 1 and the arrays from 0. A value of 0 would wrap round to a huge
// index, and nothing here checks for it.
std::size_t Index(Category category) {
    return static_cast<std::size_t>(category) - 1;
}
std::size_t Index(Column column) {
    return static_cast<std::size_t>(column) - 1;
}

// The rows of per-column totals, with the words a screen reader names them by;
// the card's own captions lean on their place on the card ("Total" twice).
struct TotalRowName {
    // Pointers to members tie a row of labels to the row of values it shows, so one loop can serve
    // every row whatever the fields are called.
    std::array<QLabel*, ColumnCount> TotalLabels::*labels;
    Triple CardTotals::*values;
    const char* spoken;
};

// The array's size is written out: raising it without adding a row would leave null member
// pointers that the loops dereference. A new row also needs its labels made in AddTotals.
constexpr std::array<TotalRowName, 8> TotalRowNames{{
    {&TotalLabels::USTotal, &CardTotals::USTotal,
     QT_TRANSLATE_NOOP("fivaro::ScorecardPanel", "Upper section score")},
    {&TotalLabels::Bonus, &CardTotals::Bonus,
     QT_TRANSLATE_NOOP("fivaro::ScorecardPanel", "Upper section bonus")},
    {&TotalLabels::USGTotal, &CardTotals::USGTotal,
     QT_TRANSLATE_NOOP("fivaro::ScorecardPanel", "Upper section total")},
    {&TotalLabels::LSTotal, &CardTotals::LSTotal,
     QT_TRANSLATE_NOOP("fivaro::ScorecardPanel", "Lower section total")},
    {&TotalLabels::USTotalXfer, &CardTotals::USTotalXfer,
     QT_TRANSLATE_NOOP("fivaro::ScorecardPanel", "Upper section total carried down")},
    {&TotalLabels::ULSTotal, &CardTotals::ULSTotal,
     QT_TRANSLATE_NOOP("fivaro::ScorecardPanel", "Upper and lower section total")},
    {&TotalLabels::ComboTotal, &CardTotals::ComboTotal,
     QT_TRANSLATE_NOOP("fivaro::ScorecardPanel", "Weighted total")},
    {&TotalLabels::BonusFV, &CardTotals::BonusFV,
     QT_TRANSLATE_NOOP("fivaro::ScorecardPanel", "Bonus Fivaros")},
}};

constexpr const char* GrandTotalName = QT_TRANSLATE_NOOP("fivaro::ScorecardPanel", "Grand Total");

// Spoken as "Upper section total, double column, 63" or "Grand Total, 1670";
// before the first card is shown the value is left out.
void ShowTotal(QLabel& label, const QString& spoken, const QString& value) {
    label.setText(value);
    // Both arguments go in with one arg() call, so a percent sign in the first is not taken for a
    // placeholder.
    SetSpokenName(label,
                  value.isEmpty() ? spoken : ScorecardPanel::tr("%1, %2").arg(spoken, value));
}

// Joins row and column into one spoken name, then leaves the value to the overload above. The row
// arrives untranslated and is translated here.
void ShowTotal(QLabel& label, const char* row, Column column, const QString& value) {
    ShowTotal(label,
              ScorecardPanel::tr("%1, %2 column").arg(ScorecardPanel::tr(row), ColumnWord(column)),
              value);
}

// A red caption is a suggestion; the screen reader hears it with the caption.
void ShowSuggested(QLabel& label, Category category, bool suggested) {
    // Colour and spoken name are both set on each call, so passing false fully undoes an earlier
    // suggestion.
    SetTextColor(label, suggested ? look::clRed : look::clBlack);
    const QString caption = CategoryName(category);
    SetSpokenName(label, suggested ? ScorecardPanel::tr("%1, suggested").arg(caption) : caption);
}

} // namespace

ScorecardPanel::ScorecardPanel(QWidget* parent) : QFrame(parent) {
    setObjectName("pnlScoreCard");
    setFrameStyle(QFrame::Panel | QFrame::Sunken);
    // Without this the panel would not fill itself with the silver Window colour set below.
    setAutoFillBackground(true);
    QPalette silver = palette();
    silver.setColor(QPalette::Window, look::clSilver);
    setPalette(silver);

    // Siblings made later are stacked on top, so the grid pictures come before the captions and
    // cells that lie over them. The panel is the parent of them all and deletes them with itself.
    auto* upper = new GridPicture(GridPicture::Section::Upper, this);
    upper->setObjectName("Image1");
    upper->move(167, 3);
    auto* lower = new GridPicture(GridPicture::Section::Lower, this);
    lower->setObjectName("Image2");
    lower->move(446, 2);
    auto* logo = new LogoPicture(this);
    logo->setObjectName("Image3");
    logo->setGeometry(8, 201, 256, 74);

    AddCaptions();
    AddCells();
    AddTotals();

    // Tabs() dereferences this pointer, so it is usable only from here on.
    tabs_ = new PlayerTabBar(this);
    tabs_->setGeometry(1, 280, 610, 19);
}

void ScorecardPanel::AddCaptions() {
    const QFont regular = look::Arial(13);
    const QFont bold = look::Arial(13, Style::Bold);
    const QFont italic = look::Arial(13, Style::Italic);
    const QFont boldItalic = look::Arial(13, Style::BoldItalic);
    const QColor black = look::clBlack;
    const QColor green = look::clGreen;
    const Caption captions[] = {
        {"Label2", 36, 5, 133, 16, QT_TRANSLATE_NOOP("fivaro::ScorecardPanel", "UPPER SECTION"),
         boldItalic, green},
        {"Label4", 311, 6, 133, 16, QT_TRANSLATE_NOOP("fivaro::ScorecardPanel", "LOWER SECTION"),
         boldItalic, green},
        {"z", 34, 126, 133, 16, QT_TRANSLATE_NOOP("fivaro::ScorecardPanel", "Total"), bold, black},
        {"Label19", 34, 143, 133, 16,
         QT_TRANSLATE_NOOP("fivaro::ScorecardPanel", "Bonus (if 63 or over)"), italic, black},
        {"Label20", 34, 159, 133, 16,
         QT_TRANSLATE_NOOP("fivaro::ScorecardPanel", "Upper Section Total"), bold, black},
        {"Label23", 313, 142, 130, 16, QT_TRANSLATE_NOOP("fivaro::ScorecardPanel", "Total"), bold,
         black},
        {"Label21", 305, 160, 138, 16,
         QT_TRANSLATE_NOOP("fivaro::ScorecardPanel", "Upper Section Total..."), italic, black},
        {"Label22", 218, 177, 225, 19,
         QT_TRANSLATE_NOOP("fivaro::ScorecardPanel", "Combined Upper & Lower Section Totals"), bold,
         black},
        {"Label24", 216, 209, 225, 16,
         QT_TRANSLATE_NOOP("fivaro::ScorecardPanel", "Single, Double, Triple Combined Totals"),
         regular, black},
        {"Label3", 341, 225, 103, 19, QT_TRANSLATE_NOOP("fivaro::ScorecardPanel", "Bonus Fivaros!"),
         regular, black},
        {"Label25", 331, 256, 113, 19, QT_TRANSLATE_NOOP("fivaro::ScorecardPanel", "Grand Total"),
         look::Arial(16, Style::BoldItalic), green},
    };
    for (const Caption& caption : captions) {
        QLabel* label =
            PlacedLabel(this, caption.name,
                        {caption.left, caption.top, caption.width, caption.height}, caption.font);
        label->setText(tr(caption.text));
        // Must follow the text, and the width given to PlacedLabel, since it measures one against
        // the other.
        ShrinkToFit(*label);
        SetTextColor(*label, caption.color);
    }

    for (Category category : AllCategories) {
        const CategoryRow& row = CategoryRows[Index(category)];
        const int left = IsUpper(category) ? 36 : 312;
        QLabel* label = PlacedLabel(this, QStringLiteral("lbl") + Word(category),
                                    {left, row.captionTop, 133, CellHeight}, regular);
        label->setText(CategoryName(category));
        // Starts the caption black and gives it its spoken name, through the same path later
        // suggestions take.
        ShowSuggested(*label, category, false);
        categoryLabels_[Index(category)] = label;
    }
}

// Makes one cell for each category and column. The nesting, categories outside and columns inside,
// is what the index arithmetic in Cell() relies on; swapping the loops would make it return the
// wrong cells.
void ScorecardPanel::AddCells() {
    const QFont font = look::Arial(13);
    for (Category category : AllCategories) {
        const CategoryRow& row = CategoryRows[Index(category)];
        const auto& lefts = IsUpper(category) ? UpperLefts : LowerLefts;
        for (Column column : AllColumns) {
            auto* cell = new ScoreCellLabel(category, column, this);
            cell->setObjectName(Word(category) + QString::number(static_cast<int>(column)));
            cell->setGeometry(lefts[Index(column)], row.tops[Index(column)], CellWidth, CellHeight);
            cell->setFont(font);
            // Signal to signal: the panel passes the cell's double click on under its own name, so
            // listeners need only connect to the panel.
            connect(cell, &ScoreCellLabel::DoubleClicked, this, &ScorecardPanel::CellDoubleClicked);
            connect(cell, &ScoreCellLabel::FocusTaken, this, &ScorecardPanel::MakeTabStop);
            connect(cell, &ScoreCellLabel::MoveRequested, this,
                    [this](ScoreCellLabel* from, CardMove move) {
                        const CardCell to =
                            MoveOnCard({from->CellCategory(), from->CellColumn()}, move);
                        // setFocus works whatever the focus policy is, so it reaches cells that
                        // the Tab key skips.
                        Cell(to.category, to.column).setFocus(Qt::OtherFocusReason);
                    });
            cells_.push_back(cell);
        }
    }
    // Gives Tab a way into the card before any cell has had the focus. It needs the filled vector,
    // so it stands after the loops.
    MakeTabStop(cells_.front());
}

// The Tab key enters the card at one cell, the one that last had the focus,
// and leaves it at the next control; the arrow keys move within the card.
void ScorecardPanel::MakeTabStop(ScoreCellLabel* cell) {
    // The old stop is cleared before the new one is set. When the same cell takes the focus again
    // it goes to NoFocus and back to TabFocus; in the other order it would end up out of Tab's
    // reach. The pointer is null only on the first call.
    if (tabStop_)
        tabStop_->setFocusPolicy(Qt::NoFocus);
    tabStop_ = cell;
    tabStop_->setFocusPolicy(Qt::TabFocus);
}

// Works in two passes: the first makes the labels and stores them in totals_, the second names
// them for the screen reader through TotalRowNames.
void ScorecardPanel::AddTotals() {
    struct TotalRow {
        const char* name;
        // Points into totals_, so the loop below fills the member arrays directly.
        std::array<QLabel*, ColumnCount>* labels;
        const std::array<int, ColumnCount>& lefts;
        int top;
        QFont font;
    };
    const TotalRow rows[] = {
        {"USTotal", &totals_.USTotal, UpperLefts, 125, look::Arial(13, Style::Bold)},
        {"Bonus", &totals_.Bonus, UpperLefts, 142, look::Arial(13, Style::Italic)},
        {"USGTotal", &totals_.USGTotal, UpperLefts, 159, look::Arial(13, Style::Bold)},
        {"LSTotal", &totals_.LSTotal, LowerLefts, 140, look::Arial(13, Style::Bold)},
        {"USTotalXfer", &totals_.USTotalXfer, LowerLefts, 157, look::Arial(13, Style::Italic)},
        {"ULSTotal", &totals_.ULSTotal, LowerLefts, 174, look::Arial(13, Style::Bold)},
        {"ComboTotal", &totals_.ComboTotal, LowerLefts, 207, look::Arial(13)},
        {"BonusFV", &totals_.BonusFV, BonusFivaroLefts, 225, look::Arial(13, Style::Bold)},
    };
    for (const TotalRow& row : rows)
        for (Column column : AllColumns) {
            const auto k = Index(column);
            QLabel* label = PlacedLabel(this, row.name + QString::number(static_cast<int>(column)),
                                        {row.lefts[k], row.top, CellWidth, CellHeight}, row.font);
            (*row.labels)[k] = label;
        }
    // Coloured once here; ShowTotal changes only text and spoken name, so the red lasts from card
    // to card.
    for (QLabel* label : totals_.BonusFV)
        SetTextColor(*label, look::clRed);
    totals_.GrandTotal =
        PlacedLabel(this, "GrandTotal", {459, 255, 95, 17}, look::Arial(16, Style::Bold));
    // Dereferences each stored pointer, so a row named in TotalRowNames but not made above would
    // crash here. The empty value leaves just row and column as the name.
    for (const TotalRowName& row : TotalRowNames)
        for (Column column : AllColumns)
            ShowTotal(*(totals_.*row.labels)[Index(column)], row.spoken, column, {});
    ShowTotal(*totals_.GrandTotal, tr(GrandTotalName), {});
}

ScoreCellLabel& ScorecardPanel::Cell(Category category, Column column) const {
    // Cells lie category by category, ColumnCount to each. With three columns, category index 6
    // and column index 1 give 6 * 3 + 1 = 19. No range is checked.
    return *cells_[Index(category) * ColumnCount + Index(column)];
}

QLabel& ScorecardPanel::CategoryLabel(Category category) const {
    return *categoryLabels_[Index(category)];
}

// Reads only what it is given: the totals must have been computed for this same card, or cells and
// sums will disagree.
void ScorecardPanel::ShowCard(const TPlayerScores& card, const CardTotals& totals) {
    for (ScoreCellLabel* cell : cells_) {
        const Category category = cell->CellCategory();
        const Column column = cell->CellColumn();
        // IsEmpty decides, not the score: a cell scored 0 shows "0", while an open one has no
        // text. That keeps the rule that an empty text means an empty cell.
        if (card.IsEmpty(category, column)) {
            cell->SetScoreText({});
            continue;
        }
        const bool marked = std::as_const(card).Mark(category, column) != Unmarked;
        // Set for each filled cell, black included, since the cell may still be red from the card
        // shown before. It precedes the text so the new entry appears with its own colour.
        SetTextColor(*cell, marked ? look::clRed : look::clBlack);
        cell->SetScoreText(QString::number(card.Score(category, column)));
    }

    for (const TotalRowName& row : TotalRowNames)
        for (Column column : AllColumns)
            ShowTotal(*(totals_.*row.labels)[Index(column)], row.spoken, column,
                      QString::number((totals.*row.values)[Index(column)]));
    ShowTotal(*totals_.GrandTotal, tr(GrandTotalName), QString::number(totals.GrandTotal));
}

void ScorecardPanel::ClearScoringSuggestions() {
    // The braces make every flag false, so captions turn black and the cells drop their suggestion
    // too.
    ShowScoringSuggestions(Suggested{});
}

void ScorecardPanel::ShowScoringSuggestions(const Suggested& suggested) {
    for (Category category : AllCategories) {
        ShowSuggested(CategoryLabel(category), category, suggested[Index(category)]);
        // The flag is per category, so the cells of all columns get it, filled ones included.
        for (Column column : AllColumns)
            Cell(category, column).SetSuggested(suggested[Index(category)]);
    }
}

} // namespace fivaro
