/*
 * Draws the day's judgements and its hours as two widgets, and builds the same facts as plain text
 * for copying. The Show methods take a day's data, pass its words through the optional shown_
 * function and keep the results in members. Fill and Paint then turn those members into rich-text
 * labels whose links lead back to them by index. Inks are written into that markup, so a change of
 * colours writes the texts again. Each label is listed in sized_ with its font size at scale 1,
 * from which ApplyScale works out fonts, spacing and the room a block reserves.
 */
#include "app/AlmanacJudgement.h"

#include <QCursor>
#include <QEvent>
#include <QFontMetricsF>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QStringList>
#include <QTextLayout>
#include <QToolTip>
#include <algorithm>
#include <cmath>

#include "platform/qt/Fonts.h"

namespace {

namespace xj = CnCalendar::xieji;

// The blocks' sizes at scale 1.
constexpr int kBlockWidth = 268;
constexpr int kItemPixels = 12;
constexpr int kSmallPixels = 11;
constexpr int kColumnGap = 8;
constexpr int kRowGap = 3;
// The hours four to a row: three rows, and a fourth for the late 子.
constexpr int kHourColumns = 4;
constexpr int kHourRows = 4;

QString Text(const std::string& utf8) {
    return QString::fromStdString(utf8);
}

QString Hex(platform::TColor color) {
    return platform::ToQColor(color).name();
}

// Starts from the widget's own palette, so the other roles stay as they are, such as the Window
// colour that marks the current hour.
void SetInk(QWidget* widget, platform::TColor color) {
    QPalette palette = widget->palette();
    palette.setColor(QPalette::WindowText, platform::ToQColor(color));
    widget->setPalette(palette);
}

// An item written so that a line breaks between items, never inside one: a word joiner
// (U+2060) between its characters (Qt's rich text keeps no white-space:nowrap inside a line).
QString Unbroken(const QString& text) {
    QString out;
    for (qsizetype i = 0; i < text.size(); ++i) {
        // No joiner goes before a low surrogate, since that would split a character stored as two
        // UTF-16 units. A two-character word gets one joiner, a three-character word two.
        if (i > 0 && !text[i].isLowSurrogate()) out += QChar(0x2060);
        out += text[i];
    }
    return out;
}

}  // namespace

// ---------------------------------------------------------------------------------------------
// The reason line
// ---------------------------------------------------------------------------------------------

TReasonLine::TReasonLine(QWidget* parent) : QLabel(parent) {
    setObjectName(QStringLiteral("ReasonLine"));
    // Plain text, so that the '\n' which Fit puts between lines breaks the line and markup
    // characters are shown literally.
    setTextFormat(Qt::PlainText);
    setWordWrap(true);
    setAlignment(Qt::AlignLeft | Qt::AlignTop);
}

// The whole text is kept in full_, while the label itself holds only what fits. A later resize can
// therefore bring back words that an earlier one cut.
void TReasonLine::SetFullText(const QString& text) {
    full_ = text;
    Fit();
}

// Counts whole lines only: a height of 50 at a spacing of 14 gives 3.57, so 3. A height of 20
// gives 1, which is raised to 2.
int TReasonLine::Lines() const {
    const qreal spacing = QFontMetricsF(font()).lineSpacing();
    return std::max(2, static_cast<int>(std::floor(contentsRect().height() / spacing)));
}

// The hint depends on the font and not on the text, so a long reason never makes the layout grow.
// The width of 0 leaves the block's width to its other labels. A spacing of 14.3 is rounded up to
// 15 and gives a height of 30.
QSize TReasonLine::sizeHint() const {
    return {0, 2 * static_cast<int>(std::ceil(QFontMetricsF(font()).lineSpacing()))};
}

QSize TReasonLine::minimumSizeHint() const {
    return sizeHint();
}

// The width decides where lines break and the height how many are allowed, so either change calls
// for a new fit.
void TReasonLine::resizeEvent(QResizeEvent* event) {
    QLabel::resizeEvent(event);
    Fit();
}

void TReasonLine::changeEvent(QEvent* event) {
    QLabel::changeEvent(event);
    // The size hint follows the font, so the layout has to be told. Fit is called as well because
    // the new font may leave the label's size unchanged, and then no resize event would come.
    if (event->type() == QEvent::FontChange) {
        updateGeometry();
        Fit();
    }
}

void TReasonLine::Fit() {
    // The text laid out at the line's width: what the lines allowed hold, the rest cut at the
    // last of them with "…".
    const int allowed = Lines();
    // At least 1, so the text is laid out at a positive width even before the label has been given
    // any room.
    const qreal width = std::max(1, contentsRect().width());
    QTextLayout layout(full_, font());
    layout.beginLayout();
    std::vector<int> starts;
    bool more = false;
    // Asks for one line more than allowed, which is how a cut is noticed. With 2 lines allowed and
    // text for 3, the third createLine finds two starts already stored and sets more.
    for (;;) {
        QTextLine line = layout.createLine();
        if (!line.isValid()) break;
        // The width must be set before the next createLine, because it settles where this line
        // ends and the next begins.
        line.setLineWidth(width);
        if (static_cast<int>(starts.size()) == allowed) {
            more = true;
            break;
        }
        starts.push_back(line.textStart());
    }
    layout.endLayout();
    QString shown = full_;
    if (more) {
        // Line by line as laid out, the last one elided.
        QStringList lines;
        // All lines but the last are copied exactly as they were laid out. The last takes
        // everything from its start to the end of the text and is elided to the width. With starts
        // 0 and 18 the first line is characters 0 to 17, and the rest from 18 is cut with "…".
        // When more is set, starts holds at least two entries, so back() is valid.
        for (std::size_t i = 0; i + 1 < starts.size(); ++i)
            lines << full_.mid(starts[i], starts[i + 1] - starts[i]);
        lines << QFontMetricsF(font()).elidedText(full_.mid(starts.back()), Qt::ElideRight, width);
        shown = lines.join(QLatin1Char('\n'));
    }
    // The base class's setText leaves full_ untouched. An empty tooltip removes the one left by an
    // earlier, longer text.
    QLabel::setText(shown);
    setToolTip(more ? full_ : QString());
}

// ---------------------------------------------------------------------------------------------
// The judgements
// ---------------------------------------------------------------------------------------------

TJudgementBlock::TJudgementBlock(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("JudgementBlock"));
    auto* grid = new QGridLayout(this);
    grid->setContentsMargins(0, 0, 0, 0);
    // Every label made here is entered in sized_ with its unscaled size. One left out of that list
    // would keep its first font when the scale changes.
    const auto label = [this](int pixels, bool bold = false) {
        auto* made = new QLabel(this);
        made->setFont(platform::MakeFont(QStringLiteral("宋体"), pixels, bold));
        made->setAlignment(Qt::AlignLeft | Qt::AlignTop);
        sized_.emplace_back(made, pixels);
        return made;
    };
    const char* const captions[] = {"值神", "宜", "忌", "吉神", "凶神"};
    // The three arrays run in parallel and their order matters: rows 1 and 2 get the bold captions
    // here, and SetColors reaches the same two as captions_[1] and captions_[2].
    QLabel** values[] = {&zhishen_, &yiLabel_, &jiLabel_, &jishenLabel_, &xiongshaLabel_};
    const char* const names[] = {"Zhishen", "Yi", "Ji", "Jishen", "Xiongsha"};
    for (int row = 0; row < 5; ++row) {
        QLabel* caption = label(kItemPixels, row == 1 || row == 2);
        caption->setText(QString::fromUtf8(captions[row]));
        // The caption as first written is kept in a property, because Show replaces the visible
        // text with the result of Shown and must start from the original each time.
        caption->setProperty("caption", QString::fromUtf8(captions[row]));
        captions_.push_back(caption);
        QLabel* value = label(kItemPixels);
        value->setObjectName(QString::fromLatin1(names[row]) + QStringLiteral("Value"));
        value->setWordWrap(true);
        if (row > 0) {
            value->setTextFormat(Qt::RichText);
            // Links the mouse hovers and clicks and the keyboard reaches with Tab and Enter.
            value->setTextInteractionFlags(Qt::LinksAccessibleByMouse |
                                           Qt::LinksAccessibleByKeyboard);
            value->setFocusPolicy(Qt::StrongFocus);
            connect(value, &QLabel::linkHovered, this,
                    [this](const QString& link) { OnLink(link, false); });
            connect(value, &QLabel::linkActivated, this,
                    [this](const QString& link) { OnLink(link, true); });
        } else {
            value->setTextFormat(Qt::PlainText);
        }
        grid->addWidget(caption, row, 0, Qt::AlignTop);
        if (row == 0) {
            // The source on the 值神 line, at its right end.
            source_ = label(kSmallPixels);
            source_->setObjectName(QStringLiteral("SourceLine"));
            source_->setTextFormat(Qt::PlainText);
            auto* line = new QHBoxLayout;
            line->setContentsMargins(0, 0, 0, 0);
            line->addWidget(value, 0, Qt::AlignTop);
            line->addStretch(1);
            line->addWidget(source_, 0, Qt::AlignBottom);
            grid->addLayout(line, row, 1);
            // Undoes the wrapping set above for every value: this one shares its line with the
            // source, and the stretch between them takes the spare width.
            value->setWordWrap(false);
        } else {
            grid->addWidget(value, row, 1);
        }
        *values[row] = value;
    }
    // Not made by the lambda, which creates plain QLabels, so it is entered in sized_ by hand.
    reason_ = new TReasonLine(this);
    reason_->setFont(platform::MakeFont(QStringLiteral("宋体"), kSmallPixels));
    sized_.emplace_back(reason_, kSmallPixels);
    grid->addWidget(reason_, 5, 0, 1, 2);
    grid->setColumnStretch(1, 1);
    // Height beyond what the rows need goes to the reason line, which then shows more lines.
    grid->setRowStretch(5, 1);
    // SetScale returns early for the starting scale of 1, so the first sizes are set here. It has
    // to come last, because ApplyScale calls Show, which uses all the labels made above.
    ApplyScale();
}

QStringList TJudgementBlock::Texts(const std::vector<Item>& items) {
    QStringList out;
    for (const Item& item : items) out << item.text;
    return out;
}

QString TJudgementBlock::ZhishenText() const {
    return zhishen_->text();
}

// Gives the whole reason, even while the label shows it cut with "…".
QString TJudgementBlock::ReasonText() const {
    return reason_->FullText();
}

// Writes each item as a link that names its line and its place in the list: the third item of 宜
// gets the href "yi:2", which OnLink resolves to yi_[2]. The label and its list must therefore
// change together. The ink is part of the markup, so a palette change alone does not recolour an
// item.
void TJudgementBlock::Fill(QLabel* label, const std::vector<Item>& items, const QString& line,
                           platform::TColor ink) {
    QString html;
    for (std::size_t i = 0; i < items.size(); ++i) {
        if (i > 0) html += QStringLiteral(" ");
        html += QStringLiteral("<a href=\"%1:%2\" style=\"color:%3; text-decoration:none\">%4</a>")
                    .arg(line)
                    .arg(i)
                    .arg(Hex(ink), Unbroken(items[i].text.toHtmlEscaped()));
    }
    // A day without any item in a line says so with a dash.
    label->setText(items.empty() ? QStringLiteral("—") : html);
}

void TJudgementBlock::Show(const std::optional<ChnCalendarUse::DayJudgementText>& day) {
    yi_.clear();
    ji_.clear();
    jishen_.clear();
    xiongsha_.clear();
    // Captions and source go through Shown on every call, so they follow whatever the function
    // gives at that moment.
    for (QLabel* caption : captions_)
        caption->setText(Shown(caption->property("caption").toString()));
    source_->setText(Shown(Text(std::string(ChnCalendarUse::kJudgementSource))));
    // Without a day, the cleared 值神 label is also the sign by which ApplyScale later knows to keep
    // the captions and the source hidden.
    if (!day) {
        zhishen_->clear();
        for (QLabel* l : {yiLabel_, jiLabel_, jishenLabel_, xiongshaLabel_}) l->clear();
        reason_->SetFullText({});
        for (QLabel* caption : captions_) caption->setVisible(false);
        source_->setVisible(false);
        return;
    }
    for (QLabel* caption : captions_) caption->setVisible(true);
    source_->setVisible(true);
    // Text and reason are both converted here, so choosing an item later is a mere lookup.
    const auto items = [this](const std::vector<ChnCalendarUse::JudgedItem>& from) {
        std::vector<Item> out;
        for (const ChnCalendarUse::JudgedItem& i : from)
            out.push_back({Shown(Text(i.text)), Shown(Text(i.reason))});
        return out;
    };
    // Stored in members because the links carry only an index, and because SetColors and
    // ApplyScale write the lines again from these lists.
    yi_ = items(day->yi);
    ji_ = items(day->ji);
    jishen_ = items(day->jishenItems);
    xiongsha_ = items(day->xiongshaItems);
    // A day whose 值神 is 天牢 and whose huangdao is false reads "天牢（黑道）".
    zhishen_->setText(Shown(Text(day->zhishen + "（" + (day->huangdao ? "黄道" : "黑道") + "）")));
    Fill(yiLabel_, yi_, QStringLiteral("yi"), colors_.Good);
    Fill(jiLabel_, ji_, QStringLiteral("ji"), colors_.Bad);
    Fill(jishenLabel_, jishen_, QStringLiteral("jishen"), colors_.Value);
    Fill(xiongshaLabel_, xiongsha_, QStringLiteral("xiongsha"), colors_.Value);
    // The whole day's word stands in the reason line until an item is chosen.
    hint_ = day->verdict.empty() ? Shown(QStringLiteral("点选、悬停或以Tab键选一项，可见其依据"))
                                 : Shown(Text(day->verdict));
    reason_->SetFullText(hint_);
}

// Finds the list by its name and leaves the reason line as it was when the name is unknown or the
// index is out of range. With three items in yi_, indexes 0 to 2 are accepted, while -1 and 3
// return false.
bool TJudgementBlock::ShowReason(const QString& line, int index) {
    const std::vector<Item>* items = line == QStringLiteral("yi")         ? &yi_
                                     : line == QStringLiteral("ji")       ? &ji_
                                     : line == QStringLiteral("jishen")   ? &jishen_
                                     : line == QStringLiteral("xiongsha") ? &xiongsha_
                                                                          : nullptr;
    if (items == nullptr || index < 0 || static_cast<std::size_t>(index) >= items->size())
        return false;
    reason_->SetFullText((*items)[static_cast<std::size_t>(index)].reason);
    return true;
}

void TJudgementBlock::OnLink(const QString& link, bool clicked) {
    if (link.isEmpty()) return;  // the pointer left the item: its reason stays
    // Splits the href that Fill wrote: "yi:2" has its colon at position 2, which gives the line
    // "yi" and the index 2.
    const qsizetype colon = link.indexOf(QLatin1Char(':'));
    if (colon < 0) return;
    const QString line = link.left(colon);
    const int index = link.mid(colon + 1).toInt();
    if (!ShowReason(line, index)) return;
    // Hovering also shows the reason at the pointer, in full even where the reason line had to cut
    // it. A click or Enter changes the reason line alone.
    if (!clicked) QToolTip::showText(QCursor::pos(), reason_->FullText(), this);
}

void TJudgementBlock::SetColors(const TJudgementColors& colors) {
    colors_ = colors;
    for (QLabel* caption : captions_) SetInk(caption, colors.Caption);
    // These two must follow the loop above, which gives every caption the common ink.
    SetInk(captions_[1], colors.Good);
    SetInk(captions_[2], colors.Bad);
    for (QLabel* l : {zhishen_, yiLabel_, jiLabel_, jishenLabel_, xiongshaLabel_})
        SetInk(l, colors.Value);
    SetInk(reason_, colors.Reason);
    SetInk(source_, colors.Caption);
    // The items carry their ink in the markup, so the four lines are written again from the stored
    // lists.
    Fill(yiLabel_, yi_, QStringLiteral("yi"), colors_.Good);
    Fill(jiLabel_, ji_, QStringLiteral("ji"), colors_.Bad);
    Fill(jishenLabel_, jishen_, QStringLiteral("jishen"), colors_.Value);
    Fill(xiongshaLabel_, xiongsha_, QStringLiteral("xiongsha"), colors_.Value);
}

// Scales below 1 count as 1. An unchanged scale returns at once, since ApplyScale fills and
// measures a whole day and then puts the shown one back.
void TJudgementBlock::SetScale(qreal scale) {
    scale = std::max<qreal>(1, scale);
    if (scale == scale_) return;
    scale_ = scale;
    ApplyScale();
}

void TJudgementBlock::ApplyScale() {
    // Rounds to the nearest pixel, halves upward: at scale 1.5 a size of 11 becomes 16.5 and so
    // 17.
    const auto scaled = [this](int length) {
        return static_cast<int>(std::lround(length * scale_));
    };
    // Works from the stored starting size and not from the font's present one, so rounding does
    // not add up over repeated changes. Fonts, spacing and width all have to be set before the
    // measuring below, because each affects where the lists wrap.
    for (const auto& [label, pixels] : sized_) {
        QFont font = label->font();
        font.setPixelSize(scaled(pixels));
        label->setFont(font);
    }
    auto* grid = static_cast<QGridLayout*>(layout());
    grid->setHorizontalSpacing(scaled(kColumnGap));
    grid->setVerticalSpacing(scaled(kRowGap));
    setFixedWidth(scaled(kBlockWidth));
    // The block keeps the height its longest day takes (a test walks 1901-2100 for it), so
    // the pane does not change size from day to day: that day's lists are laid out at this
    // width and the block's own day put back.
    const std::vector<Item> saved[] = {yi_, ji_, jishen_, xiongsha_};
    // Both texts are saved as shown and put back as they are, so neither goes through Shown a
    // second time. The full reason is kept, so an item chosen before the change of scale stays
    // chosen.
    const QString zhishen = zhishen_->text();
    const QString reason = reason_->FullText();
    // Show also makes the captions and the source visible. That matters for the measurement,
    // because a layout leaves hidden widgets out.
    Show(ChnCalendarUse::JudgementTextOf(kLongestDay));
    // Drops the sizes the layout has cached, so the height is worked out from the texts and fonts
    // just set.
    grid->invalidate();
    const int longest = grid->totalHeightForWidth(width());
    // The lists go back before the Fill calls below, which write the labels from them.
    yi_ = saved[0];
    ji_ = saved[1];
    jishen_ = saved[2];
    xiongsha_ = saved[3];
    const bool any = !zhishen.isEmpty();
    zhishen_->setText(zhishen);
    for (QLabel* caption : captions_) caption->setVisible(any);
    source_->setVisible(any);
    Fill(yiLabel_, yi_, QStringLiteral("yi"), colors_.Good);
    Fill(jiLabel_, ji_, QStringLiteral("ji"), colors_.Bad);
    Fill(jishenLabel_, jishen_, QStringLiteral("jishen"), colors_.Value);
    Fill(xiongshaLabel_, xiongsha_, QStringLiteral("xiongsha"), colors_.Value);
    reason_->SetFullText(reason);
    // The layout answers -1 when it has no height for a given width, and that becomes 0 here.
    setMinimumHeight(std::max(0, longest));
}

// ---------------------------------------------------------------------------------------------
// The hours
// ---------------------------------------------------------------------------------------------

THoursBlock::THoursBlock(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("HoursBlock"));
    auto* grid = new QGridLayout(this);
    grid->setContentsMargins(0, 0, 0, 0);
    caption_ = new QLabel(this);
    caption_->setFont(platform::MakeFont(QStringLiteral("宋体"), kItemPixels));
    sized_.emplace_back(caption_, kItemPixels);
    convention_ = new QLabel(this);
    convention_->setObjectName(QStringLiteral("ZiHourConvention"));
    convention_->setFont(platform::MakeFont(QStringLiteral("宋体"), kSmallPixels));
    convention_->setWordWrap(true);
    sized_.emplace_back(convention_, kSmallPixels);
    // Only the caption gets its place now. The cells and the convention are placed by Show, once
    // the number of hours is known.
    grid->addWidget(caption_, 0, 0, Qt::AlignTop);
    for (int c = 1; c <= kHourColumns; ++c) grid->setColumnStretch(c, 1);
    grid->setRowStretch(kHourRows, 1);
    // Thirteen cells cover a day whose 子 hour is split into an early and a late one. Show hides
    // those the day does not use.
    for (int i = 0; i < 13; ++i) {
        auto* cell = new QLabel(this);
        cell->setObjectName(QStringLiteral("Hour%1").arg(i));
        cell->setFont(platform::MakeFont(QStringLiteral("宋体"), kSmallPixels));
        cell->setTextFormat(Qt::RichText);
        cell->setTextInteractionFlags(Qt::LinksAccessibleByMouse | Qt::LinksAccessibleByKeyboard);
        cell->setAutoFillBackground(false);
        // The handlers hold the cell's index and ask HourDetail when they run, so they describe
        // the day shown at that moment. The href itself is not read.
        connect(cell, &QLabel::linkHovered, this, [this, i](const QString& link) {
            if (!link.isEmpty()) QToolTip::showText(QCursor::pos(), HourDetail(i), this);
        });
        connect(cell, &QLabel::linkActivated, this, [this, i](const QString&) {
            QToolTip::showText(QCursor::pos(), HourDetail(i), this);
        });
        sized_.emplace_back(cell, kSmallPixels);
        cells_.push_back(cell);
    }
    // Must come after the loop, because ApplyScale measures with the font of cells_.front().
    ApplyScale();
}

void THoursBlock::Show(std::optional<cncal::CivilDate> date, xj::ZiHour convention,
                       platform::TDateTime now) {
    hours_ = date ? ChnCalendarUse::HoursTextOf(*date, convention)
                  : std::vector<ChnCalendarUse::HourText>{};
    // Reset first, so that no hour stays marked when the date shown is not today.
    current_ = -1;
    if (date)
        if (const std::optional<platform::DateParts> today = platform::TryDecodeCivilDate(now))
            if (today->year == date->year && today->month == date->month &&
                today->day == date->day) {
                // The fraction of a TDateTime is the part of the day gone by: 0.5 gives 0.5 * 24 *
                // 60 = minute 720. The clamp keeps the result within 0 to 1439.
                const double fraction = now - std::floor(now);
                const int minute = std::clamp(static_cast<int>(fraction * 24 * 60), 0, 24 * 60 - 1);
                // The end minute is exclusive, so a minute on the border of two hours belongs to
                // the later one.
                for (std::size_t i = 0; i < hours_.size(); ++i)
                    if (minute >= hours_[i].startMinute && minute < hours_[i].endMinute)
                        current_ = static_cast<int>(i);
            }
    caption_->setText(Shown(QStringLiteral("时辰")));
    convention_->setText(Shown(QString::fromStdString(ChnCalendarUse::ZiHourText(convention))));
    caption_->setVisible(!hours_.empty());
    convention_->setVisible(!hours_.empty());
    // Four to a row, read across: 子丑寅卯, 辰巳午未, 申酉戌亥; under them the late 子 and the
    // convention in force.
    // Laid out again only when the count changes: each change lays the block out anew.
    if (static_cast<int>(hours_.size()) != laidOut_) {
        // laidOut_ starts at -1, which no count equals, so the first call always places the
        // widgets, even for a day without hours. The pane's timer calls Show every 30 seconds, and
        // those calls normally skip this part.
        laidOut_ = static_cast<int>(hours_.size());
        auto* grid = static_cast<QGridLayout*>(layout());
        for (std::size_t i = 0; i < cells_.size(); ++i) {
            // Taken out before it is added again, so a cell never has two places in the grid.
            // Removing one that is not there does nothing.
            grid->removeWidget(cells_[i]);
            if (i < hours_.size()) {
                // Hour 5 goes to row 1, column 1 of the hours, which is grid column 2, as column 0
                // holds the caption.
                const int r = static_cast<int>(i) / kHourColumns;
                const int c = static_cast<int>(i) % kHourColumns;
                grid->addWidget(cells_[i], r, 1 + c);
            }
            cells_[i]->setVisible(i < hours_.size());
        }
        grid->removeWidget(convention_);
        // With 13 hours the last cell, index 12, takes row 3, grid column 1, so the convention
        // starts at column 2 and spans 3. Otherwise it starts at column 1 and spans all 4.
        const int after = hours_.size() > 12 ? 1 : 0;
        grid->addWidget(convention_, kHourRows - 1, 1 + after, 1, kHourColumns - after);
    }
    // Runs on every call, since the date or the current hour can change while the count stays the
    // same.
    Paint();
}

QString THoursBlock::ConventionText() const {
    return convention_->text();
}

QStringList THoursBlock::HourTexts() const {
    QStringList out;
    for (const ChnCalendarUse::HourText& h : hours_)
        out << Shown(
            Text(h.name + " " + h.ganzhi + " " + h.zhishen + " " + (h.huangdao ? "吉" : "凶")));
    return out;
}

// Returns an empty text for an index the day does not have, such as 12 on a day of twelve hours.
// Spirits are joined with "、" and follow a "：", which is left out when there are none.
QString THoursBlock::HourDetail(int index) const {
    if (index < 0 || static_cast<std::size_t>(index) >= hours_.size()) return {};
    const ChnCalendarUse::HourText& h = hours_[static_cast<std::size_t>(index)];
    std::string spirits;
    for (const std::string& s : h.spirits) spirits += (spirits.empty() ? "" : "、") + s;
    return Shown(Text(h.name + " " + h.range + " " + h.ganzhi + " " + h.zhishen + "（" +
                      (h.huangdao ? "黄道，吉" : "黑道，凶") + "）" +
                      (spirits.empty() ? "" : "：" + spirits)));
}

void THoursBlock::Paint() {
    for (std::size_t i = 0; i < hours_.size() && i < cells_.size(); ++i) {
        const ChnCalendarUse::HourText& h = hours_[i];
        QLabel* cell = cells_[i];
        const bool now = static_cast<int>(i) == current_;
        const QString luck = Shown(Text(h.huangdao ? "吉" : "凶"));
        // The 吉 or 凶 stands outside the link in its own ink. The last arg call fills %2 to %5 in a
        // single pass, so a percent sign in an inserted text is not taken for a placeholder.
        cell->setText(
            QStringLiteral("<a href=\"hour:%1\" style=\"color:%2; text-decoration:none\">%3</a>"
                           " <span style=\"color:%4\">%5</span>")
                .arg(i)
                .arg(Hex(colors_.Value),
                     Shown(Text(h.name + " " + h.ganzhi + " " + h.zhishen)).toHtmlEscaped(),
                     Hex(h.huangdao ? colors_.Good : colors_.Bad), luck));
        // The font is set only when the boldness changes, because a new font makes the layout
        // measure the cell again.
        if (cell->font().bold() != now) {
            QFont font = cell->font();
            font.setBold(now);
            cell->setFont(font);
        }
        // Filling the background paints the palette's Window colour, which SetColors sets to the
        // Now ink on every cell. This switch alone decides which cell shows it.
        cell->setAutoFillBackground(now);
        cell->setToolTip(HourDetail(static_cast<int>(i)));
    }
}

void THoursBlock::SetColors(const TJudgementColors& colors) {
    colors_ = colors;
    SetInk(caption_, colors.Caption);
    SetInk(convention_, colors.Caption);
    for (QLabel* cell : cells_) {
        SetInk(cell, colors.Value);
        QPalette palette = cell->palette();
        palette.setColor(QPalette::Window, platform::ToQColor(colors.Now));
        cell->setPalette(palette);
    }
    // The inks inside the cells' markup change only when their texts are written again.
    Paint();
}

void THoursBlock::SetScale(qreal scale) {
    scale = std::max<qreal>(1, scale);
    if (scale == scale_) return;
    scale_ = scale;
    ApplyScale();
}

void THoursBlock::ApplyScale() {
    const auto scaled = [this](int length) {
        return static_cast<int>(std::lround(length * scale_));
    };
    // Only the pixel size of each font changes, so the current hour stays bold.
    for (const auto& [label, pixels] : sized_) {
        QFont font = label->font();
        font.setPixelSize(scaled(pixels));
        label->setFont(font);
    }
    auto* grid = static_cast<QGridLayout*>(layout());
    grid->setHorizontalSpacing(scaled(kColumnGap));
    grid->setVerticalSpacing(scaled(1));
    // Room for three rows of hours and the fourth of the late 子 and the convention, on every
    // day; a row of the widest texts, bold as the current hour is, fits the width.
    const QFontMetricsF cell(cells_.front()->font());
    const int line = static_cast<int>(std::ceil(cell.height()));
    const int captionLine = static_cast<int>(std::ceil(QFontMetricsF(caption_->font()).height()));
    // The first row also holds the caption and takes the taller of the two. With a cell line of 15
    // and a caption of 16 at scale 1, this is 16 + 3 * 15 + 4 * 1 = 65.
    setMinimumHeight(std::max(line, captionLine) + (kHourRows - 1) * line + kHourRows * scaled(1));
    // A copy for measuring only; the cell keeps its own font.
    QFont bold = cells_.front()->font();
    bold.setBold(true);
    const int widest = static_cast<int>(
        std::ceil(QFontMetricsF(bold).horizontalAdvance(QStringLiteral("晚子时 甲子 天牢 凶"))));
    const int captionWidth = static_cast<int>(
        std::ceil(QFontMetricsF(caption_->font()).horizontalAdvance(QStringLiteral("时辰"))));
    // With a caption of 24, a widest text of 110 and a gap of 8, this is 24 + 4 * 118 = 496.
    const int needed = captionWidth + kHourColumns * (widest + scaled(kColumnGap));
    // The width asked for gives way when the hours need more, so a caller has to read width()
    // afterwards, as the pane does when it fixes its own.
    setFixedWidth(std::max(width_, needed));
}

// The width is remembered, so later changes of scale still respect it. It is used as given and not
// scaled here, so the caller passes pixels already scaled.
void THoursBlock::SetWidth(int width) {
    width_ = width;
    ApplyScale();
}

// ---------------------------------------------------------------------------------------------
// Copying
// ---------------------------------------------------------------------------------------------

QString JudgementFactsText(platform::TDateTime value, xj::ZiHour convention) {
    // Works from the date alone and reads no widget, and its words do not pass through a shown_
    // function. A value that does not decode to a date, or a date without judgements, gives an
    // empty text.
    const std::optional<platform::DateParts> parts = platform::TryDecodeCivilDate(value);
    if (!parts) return {};
    const cncal::CivilDate date{parts->year, parts->month, parts->day};
    const std::optional<ChnCalendarUse::DayJudgementText> day =
        ChnCalendarUse::JudgementTextOf(date);
    if (!day) return {};
    // The separator goes before every item but the first, so an empty list leaves just the caption
    // on its line.
    const auto joined = [](const std::vector<ChnCalendarUse::JudgedItem>& items) {
        std::string out;
        for (const auto& item : items) out += (out.empty() ? "" : " ") + item.text;
        return out;
    };
    const auto names = [](const std::vector<std::string>& words) {
        std::string out;
        for (const auto& w : words) out += (out.empty() ? "" : " ") + w;
        return out;
    };
    QStringList lines;
    lines << Text("值神：" + day->zhishen + "（" + (day->huangdao ? "黄道" : "黑道") + "）");
    lines << Text("宜：" + joined(day->yi));
    lines << Text("忌：" + joined(day->ji));
    lines << Text("吉神：" + names(day->jishen));
    lines << Text("凶神：" + names(day->xiongsha));
    lines << Text("时辰（" + ChnCalendarUse::ZiHourText(convention) + "）：");
    // The hours come from the same call as in THoursBlock::Show, so under the same convention the
    // copied list matches the block, including a thirteenth hour.
    for (const ChnCalendarUse::HourText& h : ChnCalendarUse::HoursTextOf(date, convention)) {
        std::string spirits;
        for (const std::string& s : h.spirits) spirits += (spirits.empty() ? "" : "、") + s;
        lines << Text("  " + h.name + " " + h.range + " " + h.ganzhi + " " + h.zhishen + " " +
                      (h.huangdao ? "吉" : "凶") + (spirits.empty() ? "" : " " + spirits));
    }
    lines << Text("依据：");
    // Reasons are listed for 宜 and 忌 only. An item whose reason is the day's verdict is skipped,
    // because the verdict is added once after the loop and would otherwise be repeated for each
    // such item.
    for (const auto* list : {&day->yi, &day->ji})
        for (const ChnCalendarUse::JudgedItem& item : *list)
            if (!item.reason.empty() && item.reason != day->verdict)
                lines << Text("  " + item.reason);
    if (!day->verdict.empty()) lines << Text("  " + day->verdict);
    lines << Text(std::string(ChnCalendarUse::kJudgementSource));
    return lines.join(QLatin1Char('\n'));
}
