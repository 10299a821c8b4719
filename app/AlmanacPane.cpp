#include "app/AlmanacPane.h"

#include <QEvent>
#include <QFontMetricsF>
#include <QGridLayout>
#include <QLabel>
#include <QLayout>
#include <QPainter>
#include <QTimer>
#include <algorithm>
#include <cmath>

#include "app/CalendarWindow.h"
#include "app/DayTexts.h"
#include "app/StandaloneCalendar.h"
#include "calendar/dayinfo/ChnCalendarUse.h"
#include "calendar/dayinfo/DayJudgement.h"
#include "calendar/engine/CnCalendar.h"
#include "platform/qt/Colors.h"
#include "platform/qt/Fonts.h"

namespace {

constexpr int kPaneWidth = 236;
constexpr int kGap = 12;  // between the calendar and the pane, and around the pane
// The pane's own spacing at scale 1.
constexpr int kMarginX = 10;
constexpr int kMarginY = 8;
constexpr int kColumnGap = 8;
constexpr int kRowGap = 3;
constexpr int kLunarGap = 4;  // under the lunar line
constexpr int kHolidayPixels = 13;
// Between the rows and the judgements beside them, a thin rule in the middle.
constexpr int kJudgementGap = 14;

// Row captions, top to bottom; 纪年 is shown before 1949 only.
const char* const kCaptions[] = {"干支", "生肖", "纳音", "节气", "建除", "星宿",
                                 "冲煞", "彭祖", "胎神", "方位", "纪年"};

// The day the window is sized for: the one with the longest era text.
constexpr int kWidestYear = 1275;

QString Text(const std::string& utf8) {
    return QString::fromStdString(utf8);
}

const QString& WidestEraText() {
    static const QString text = [] {
        ChnCalendarUse::TChnCal cal;
        cal.Calculate(platform::EncodeDate(kWidestYear, 3, 1));
        return QString::fromStdString(cal.EraText);
    }();
    return text;
}

void SetInk(QWidget* widget, platform::TColor color) {
    QPalette palette = widget->palette();
    palette.setColor(QPalette::WindowText, platform::ToQColor(color));
    widget->setPalette(palette);
}

QLabel* MakeLabel(QWidget* parent, const QString& face, int pixelHeight, bool bold) {
    auto* label = new QLabel(parent);
    label->setFont(platform::MakeFont(face, pixelHeight, bold));
    label->setTextFormat(Qt::PlainText);
    return label;
}

// Keeps the pane beside the calendar whenever the calendar moves or changes size.
class Follower : public QObject {
public:
    Follower(QWidget* calendar, TAlmanacPane* pane)
        : QObject(pane), calendar_(calendar), pane_(pane) {
        calendar->installEventFilter(this);
        Place();
    }
    void Place() {
        const QRect c = calendar_->geometry();
        pane_->move(c.right() + 1 + kGap, c.top());
        pane_->resize(kPaneWidth, qMax(c.height(), pane_->sizeHint().height()));
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (watched == calendar_ &&
            (event->type() == QEvent::Move || event->type() == QEvent::Resize))
            Place();
        return false;
    }

private:
    QWidget* calendar_;
    TAlmanacPane* pane_;
};

}  // namespace

// The holiday line's red and blue-grey are the calendar's light "休" and "班".
const TAlmanacPaneColors TAlmanacPane::kLightColors = {
    /*Ground*/ platform::clWhite,
    /*Frame*/ platform::clGray,
    /*Title*/ 0x004F4F4F,
    /*Lunar*/ platform::clGreen,
    /*Caption*/ platform::clGray,
    /*Value*/ platform::clBlack,
    /*DayOff*/ platform::FromRgb(0xD0, 0x02, 0x1B),
    /*WorkDay*/ platform::FromRgb(0x3A, 0x4F, 0x6A),
};

TAlmanacPane::TAlmanacPane(QWidget* parent) : QWidget(parent) {
    setObjectName("AlmanacPane");
    setAutoFillBackground(true);

    auto* grid = new QGridLayout(this);
    const auto label = [this](const QString& face, int pixelHeight, bool bold) {
        QLabel* made = MakeLabel(this, face, pixelHeight, bold);
        sized_.emplace_back(made, pixelHeight);
        return made;
    };
    title_ = label(QStringLiteral("黑体"), 15, true);
    lunar_ = label(QStringLiteral("宋体"), 14, false);
    holiday_ = label(QStringLiteral("宋体"), kHolidayPixels, false);
    holiday_->setWordWrap(true);  // a long name from a user's file wraps instead of being cut
    grid->addWidget(title_, 0, 0, 1, 2);
    grid->addWidget(lunar_, 1, 0, 1, 2);
    grid->addWidget(holiday_, 2, 0, 1, 2);
    int row = 4;
    for (const char* caption : kCaptions) {
        Row r{QString::fromUtf8(caption), nullptr, nullptr};
        r.label = label(QStringLiteral("宋体"), 12, false);
        r.label->setText(r.caption);
        r.label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
        r.value = label(QStringLiteral("宋体"), 12, false);
        r.value->setWordWrap(true);
        r.value->setAlignment(Qt::AlignLeft | Qt::AlignTop);
        // A row that empties keeps its place, so the pane does not jump from day to day.
        QSizePolicy keep = r.value->sizePolicy();
        keep.setRetainSizeWhenHidden(true);
        r.value->setSizePolicy(keep);
        r.label->setSizePolicy(keep);
        grid->addWidget(r.label, row, 0);
        grid->addWidget(r.value, row, 1);
        rows_.push_back(r);
        ++row;
    }
    // The judgements beside the rows, as tall as they; the hours under both.
    judgement_ = new TJudgementBlock(this);
    grid->addWidget(judgement_, 0, 3, row, 1);
    hours_ = new THoursBlock(this);
    grid->addWidget(hours_, row + 1, 0, 1, 4, Qt::AlignTop | Qt::AlignLeft);
    firstUnderRow_ = row;
    grid->setColumnStretch(1, 1);
    grid->setRowStretch(row + 2, 1);
    hourTimer_ = new QTimer(this);
    // The current hour moves on while the pane shows today.
    hourTimer_->setInterval(30 * 1000);
    connect(hourTimer_, &QTimer::timeout, this,
            [this] { hours_->Show(shownDate_, ziHour_, Now()); });
    hourTimer_->start();
    SetColors(kLightColors);
    ApplyScale();
}

void TAlmanacPane::SetZiHour(CnCalendar::xieji::ZiHour convention) {
    ziHour_ = convention;
    ShowJudgement();
}

void TAlmanacPane::SetClock(std::function<platform::TDateTime()> clock) {
    clock_ = std::move(clock);
    ShowJudgement();
}

platform::TDateTime TAlmanacPane::Now() const {
    return clock_ ? clock_() : platform::Now();
}

void TAlmanacPane::ShowJudgement() {
    const auto shown = [this](const QString& text) { return Shown(text); };
    judgement_->SetShownText(shown);
    hours_->SetShownText(shown);
    judgement_->Show(shownDate_ ? ChnCalendarUse::JudgementTextOf(*shownDate_)
                                : std::optional<ChnCalendarUse::DayJudgementText>());
    hours_->Show(shownDate_, ziHour_, Now());
}

void TAlmanacPane::SetScale(qreal scale) {
    scale = std::max<qreal>(1, scale);
    if (scale == scale_) return;  // every resize of the window asks again
    scale_ = scale;
    ApplyScale();
}

void TAlmanacPane::ApplyScale() {
    const auto scaled = [this](int length) {
        return static_cast<int>(std::lround(length * scale_));
    };
    for (const auto& [label, pixelHeight] : sized_) {
        QFont font = label->font();
        font.setPixelSize(scaled(pixelHeight));
        label->setFont(font);
    }
    auto* grid = static_cast<QGridLayout*>(layout());
    grid->setContentsMargins(scaled(kMarginX), scaled(kMarginY), scaled(kMarginX),
                             scaled(kMarginY));
    grid->setHorizontalSpacing(scaled(kColumnGap));
    grid->setVerticalSpacing(scaled(kRowGap));
    grid->setRowMinimumHeight(3, scaled(kLunarGap));
    // The holiday line keeps one line's room on every day, so the rows under it stay put.
    holiday_->setMinimumHeight(
        static_cast<int>(std::ceil(QFontMetricsF(holiday_->font()).height())));
    // A steady width that holds every row but the era's whole on one line (the era text wraps
    // instead), so the calendar beside it keeps its width from date to date.
    const auto advance = [](const QLabel* label, const char* text) {
        return static_cast<int>(
            std::ceil(QFontMetricsF(label->font()).horizontalAdvance(QString::fromUtf8(text))));
    };
    const QLabel* caption = rows_.front().label;
    const QLabel* value = rows_.front().value;
    const int rowWidth =
        advance(caption, "纪年") + scaled(kColumnGap) +
        std::max({advance(value, "喜神东北 福神东南 财神西南"), advance(value, "冲猴(戊申) 煞北"),
                  advance(value, "兔（按春节）· 龙（按立春）"),
                  advance(value, "丙寅年 庚寅月 戊戌日")});
    const int textWidth =
        std::max({advance(title_, "2024年12月30日 星期三"), advance(lunar_, "农历闰十一月三十"),
                  advance(holiday_, "中秋节、国庆节假期 第8天，共8天"),
                  advance(holiday_, "法定假日（2030年放假安排尚未发布）"), rowWidth});
    const int width = std::max(scaled(kPaneWidth), textWidth + 2 * scaled(kMarginX) + 2);
    judgement_->SetScale(scale_);
    hours_->SetScale(scale_);
    grid->setColumnMinimumWidth(2, std::max(0, scaled(kJudgementGap) - 2 * scaled(kColumnGap)));
    // Under the rows and the judgements, a gap with a rule in it before the hours.
    grid->setRowMinimumHeight(firstUnderRow_,
                              std::max(0, scaled(kJudgementGap) - 2 * scaled(kRowGap)));
    const int whole = width + scaled(kJudgementGap) + judgement_->width();
    hours_->SetWidth(whole - 2 * scaled(kMarginX));
    setFixedWidth(std::max(whole, hours_->width() + 2 * scaled(kMarginX)));
    // The era row keeps the height of the longest era text wrapped at this width, so the pane
    // does not grow or shrink from date to date.
    QLabel probe;
    probe.setFont(value->font());
    probe.setWordWrap(true);
    probe.setText(WidestEraText());
    const int valueWidth =
        width - 2 * scaled(kMarginX) - advance(caption, "纪年") - scaled(kColumnGap);
    rows_.back().value->setMinimumHeight(probe.heightForWidth(valueWidth));
    // Never squeezed: rows pressed below their height would overprint each other.
    grid->invalidate();
    const int height = grid->totalHeightForWidth(this->width());  // -1 while the rows cannot tell
    setMinimumHeight(height > 0 ? height : grid->totalMinimumSize().height());
}

void TAlmanacPane::SetColors(const TAlmanacPaneColors& colors) {
    colors_ = colors;
    QPalette palette = this->palette();
    palette.setColor(QPalette::Window, platform::ToQColor(colors.Ground));
    setPalette(palette);
    SetInk(title_, colors.Title);
    SetInk(lunar_, colors.Lunar);
    SetInk(holiday_, HolidayInkColor());
    for (const Row& r : rows_) {
        SetInk(r.label, colors.Caption);
        SetInk(r.value, colors.Value);
    }
    // 宜 and 吉 in the lunar line's green, 忌 and 凶 in the day-off red; the current hour on an
    // amber tint of the ground.
    const QColor ground = platform::ToQColor(colors.Ground);
    const QColor amber(0xF0, 0xB0, 0x20);
    const double share = ground.lightness() > 128 ? 0.22 : 0.30;
    const auto mix = [share](int a, int b) {
        return static_cast<int>(a * (1 - share) + b * share);
    };
    const TJudgementColors inks{
        colors.Caption,
        colors.Value,
        colors.Lunar,
        colors.DayOff,
        colors.Caption,
        platform::FromRgb(mix(ground.red(), amber.red()), mix(ground.green(), amber.green()),
                          mix(ground.blue(), amber.blue()))};
    judgement_->SetColors(inks);
    hours_->SetColors(inks);
    update();
}

void TAlmanacPane::paintEvent(QPaintEvent*) {
    // The same thin grey frame as the calendar beside it.
    QPainter painter(this);
    painter.setPen(platform::ToQColor(colors_.Frame));
    painter.drawRect(rect().adjusted(0, 0, -1, -1));
    // The rule between the rows and the judgements, and the one over the hours.
    const int half = static_cast<int>(std::lround(kJudgementGap * scale_ / 2));
    const int margin = static_cast<int>(std::lround(kMarginY * scale_));
    const int sides = static_cast<int>(std::lround(kMarginX * scale_));
    const int x = judgement_->x() - half;
    const int y = hours_->y() - half;
    painter.drawLine(x, margin, x, y);
    painter.drawLine(sides, y, width() - 1 - sides, y);
}

void TAlmanacPane::SetRow(const QString& caption, const QString& text) {
    for (const Row& r : rows_)
        if (r.caption == caption) {
            r.value->setText(Shown(text));
            r.label->setText(Shown(r.caption));
        }
}

void TAlmanacPane::ShowFilledRows() {
    // Only a row whose state changes is shown or hidden: each change lays the pane out anew.
    for (const Row& r : rows_) {
        const bool filled = !r.value->text().isEmpty();
        if (r.value->isHidden() == filled) {
            r.label->setVisible(filled);
            r.value->setVisible(filled);
        }
    }
}

void TAlmanacPane::ShowDate(platform::TDateTime value,
                            const ChnCalendarUse::holidays::Schedule* holidays, bool nameRegion) {
    // The rows with a text are shown, the others hidden, once their texts are set.
    struct FilledRows {
        TAlmanacPane* pane;
        ~FilledRows() { pane->ShowFilledRows(); }
    } filledRows{this};
    title_->clear();
    lunar_->clear();
    lunar_->setToolTip({});
    lunar_->setAccessibleDescription({});
    holiday_->clear();
    for (const Row& r : rows_) SetRow(r.caption, {});
    const std::optional<platform::DateParts> parts = platform::TryDecodeCivilDate(value);
    shownDate_ = parts ? std::optional<cncal::CivilDate>(
                             cncal::CivilDate{parts->year, parts->month, parts->day})
                       : std::nullopt;
    ShowJudgement();
    if (!parts) return;
    title_->setText(Shown(WesternDayText(value)));
    if (holidays != nullptr) {
        namespace h = ChnCalendarUse::holidays;
        const h::DayLine line = h::LineOfDay(*holidays, *parts, nameRegion);
        holidayInk_ = line.listMissing                ? HolidayInk::Note
                      : line.kind == h::DayKind::Work ? HolidayInk::WorkDay
                                                      : HolidayInk::DayOff;
        SetInk(holiday_, HolidayInkColor());
        holiday_->setText(Shown(Text(line.text)));
    }
    if (!ChnCalendarUse::DateToCnDate(value)) return;

    // A fresh object each time: its texts belong to this date alone.
    ChnCalendarUse::TChnCal cal;
    cal.Calculate(value);
    cal.CalculateAlmanac();
    lunar_->setText(Shown(QStringLiteral("农历") + LunarMonthDayText(cal)));
    SetRow(QStringLiteral("干支"), PillarsText(cal));
    // The animal follows the lunar year, which begins at 春节; the 干支 row's year begins at
    // 立春. On the days between the two, name the animal of each and which it follows.
    const std::string springAnimal = CnCalendar::AnimalName(
        CnCalendar::YearCycleIndexOfDate(parts->year, parts->month, parts->day) % 12);
    SetRow(QStringLiteral("生肖"),
           springAnimal == cal.Animal
               ? QStringLiteral("属") + Text(cal.Animal)
               : Text(cal.Animal + "（按春节）· " + springAnimal + "（按立春）"));
    SetRow(QStringLiteral("纳音"), Text(cal.Nayin));
    // A term day names the term's moment, to the minute in Beijing time: "大雪 12-07 00:09".
    QString season = Text(cal.SolarTermMoment.empty() ? cal.SolarTerm
                                                      : cal.SolarTerm + " " + cal.SolarTermMoment);
    for (const std::string* period : {&cal.Fu, &cal.Shujiu})
        if (!period->empty()) season += (season.isEmpty() ? "" : "  ") + Text(*period);
    SetRow(QStringLiteral("节气"), season.isEmpty() ? QStringLiteral("—") : season);
    SetRow(QStringLiteral("建除"), Text(cal.DayOfficer));
    SetRow(QStringLiteral("星宿"), Text(cal.Mansion));
    SetRow(QStringLiteral("冲煞"),
           Text("冲" + cal.ClashAnimal + "(" + cal.ClashDay + ") 煞" + cal.Sha));
    QString pengzu = Text(cal.Pengzu);
    pengzu.replace(' ', '\n');
    SetRow(QStringLiteral("彭祖"), pengzu);
    SetRow(QStringLiteral("胎神"), Text(cal.FetalGod));
    SetRow(QStringLiteral("方位"),
           Text("喜神" + cal.XiShen + " 福神" + cal.FuShen + " 财神" + cal.CaiShen));
    SetRow(QStringLiteral("纪年"), Text(cal.EraText));
    // Before 1368 the lunar date is a computation, not the calendar then issued: the lunar line
    // says so when pointed at (the pane's height is the calendar's, with no line to spare).
    const QString note = Text(ChnCalendarUse::LunarReckoningNote(parts->year));
    lunar_->setToolTip(note);
    lunar_->setAccessibleDescription(note);
}

QString TAlmanacPane::TitleText() const {
    return title_->text();
}

QString TAlmanacPane::LunarText() const {
    return lunar_->text();
}

QString TAlmanacPane::LunarNoteText() const {
    return lunar_->toolTip();
}

QString TAlmanacPane::HolidayText() const {
    return holiday_->text();
}

QString TAlmanacPane::RowText(const QString& caption) const {
    for (const Row& r : rows_)
        if (r.caption == caption) return r.value->text();
    return {};
}

TAlmanacPane* AttachAlmanacPane(TForm2& form) {
    chncal::TChnCalendar* calendar = form.ChnCalendar1;
    auto* pane = new TAlmanacPane(form.Client());
    if (TStandaloneCalendar* standalone = form.Standalone)
        pane->SetShownText([standalone](const QString& text) { return standalone->Shown(text); });
    // Filled with the longest texts first, so that the window is sized for every day.
    pane->ShowDate(platform::EncodeDate(kWidestYear, 3, 1));
    pane->SetClock([calendar] { return calendar->CurrentDateTime(); });
    if (TStandaloneCalendar* standalone = form.Standalone) {
        pane->SetZiHour(standalone->ZiHour());
        standalone->OnZiHourChange(
            [pane](CnCalendar::xieji::ZiHour convention) { pane->SetZiHour(convention); });
    }
    if (form.Standalone != nullptr) {
        // The standalone calendar lays its window out itself: the pane goes right of the month.
        form.Standalone->AddPane(
            pane, [pane](qreal scale) { pane->SetScale(scale); },
            [pane](const TCalendarColors& colors, bool dark) {
                // On a dark ground the calendar's own dark inks; the light look is the pane's.
                const chncal::TChnCalendarColors& c = colors.Calendar;
                pane->SetColors(dark ? TAlmanacPaneColors{c.Ground, c.ShowFrame,
                                                          c.TitleConstellation, c.CnDate, c.WeekNum,
                                                          c.Date, c.DayOff, c.WorkDay}
                                     : TAlmanacPane::kLightColors);
            });
    } else {
        new Follower(calendar, pane);
        // As much room right of the pane as the window leaves left of the calendar.
        const int margin = qMax(kGap, calendar->x());
        const QRect need = pane->geometry().adjusted(0, 0, margin, kGap);
        const QSize client = form.Client()->size();
        form.resize(form.width() + qMax(0, need.right() + 1 - client.width()),
                    form.height() + qMax(0, need.bottom() + 1 - client.height()));
        if (form.layout() != nullptr) form.layout()->activate();  // the client takes the new size
    }
    const auto holidaysOf = [](const chncal::TChnCalendar* shown) {
        return shown->ShowOfficialHolidays() ? &shown->OfficialHolidays() : nullptr;
    };
    // A schedule other than the one the user's locale expects is named on its line.
    const TStandaloneCalendar* standalone = form.Standalone;
    const auto nameRegion = [standalone](const chncal::TChnCalendar* shown) {
        return standalone != nullptr && shown->ShowOfficialHolidays() &&
               shown->OfficialHolidays().region() != standalone->DefaultHolidayRegion();
    };
    pane->ShowDate(calendar->DateTime(), holidaysOf(calendar), nameRegion(calendar));
    pane->show();
    QObject::connect(calendar, &chncal::TChnCalendar::dateChanged, pane,
                     [pane, calendar, holidaysOf, nameRegion] {
                         pane->ShowDate(calendar->DateTime(), holidaysOf(calendar),
                                        nameRegion(calendar));
                     });
    if (form.Standalone != nullptr)
        form.Standalone->WhenHolidaysChange([pane, calendar, holidaysOf, nameRegion] {
            pane->ShowDate(calendar->DateTime(), holidaysOf(calendar), nameRegion(calendar));
        });
    return pane;
}
