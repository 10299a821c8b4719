// TChnCalendar: construction, properties, the date state and the grid's selection events.
#include "calendar/control/ChnCalendarPicker.h"

#include <QCursor>
#include <QEvent>
#include <QMouseEvent>
#include <QResizeEvent>
#include <QShowEvent>
#include <QtGlobal>
#include <exception>

#include "calendar/control/ControlFailure.h"
#include "platform/qt/Fonts.h"

namespace chncal {

namespace {

// Points at the 96 dpi the forms were designed at -> glyph height in pixels.
constexpr int PointsToPixels(int points) noexcept {
    // Adding 36, half of 72, before the integer division rounds to the nearest pixel: 9 points
    // give (864 + 36) / 72 = 12, and 8 points give (768 + 36) / 72 = 11.
    return (points * 96 + 36) / 72;
}

// A font of the named face at `points`, as the title labels use it.
QFont LabelFont(const QString& face, int points, bool bold = false, bool underline = false) {
    QFont font = platform::MakeFont(face, PointsToPixels(points), bold);
    font.setUnderline(underline);
    return font;
}

// Sets a flag for the lifetime of the scope, whatever way the scope is left.
class TFlagScope {
public:
    // Leaving the scope sets the flag to false rather than back to its earlier value, so two
    // scopes on one flag must not nest: the inner one would clear it for the rest of the outer
    // one.
    explicit TFlagScope(bool& flag) : FFlag(flag) { FFlag = true; }
    ~TFlagScope() { FFlag = false; }
    // A copy would have a destructor of its own and clear the flag while the first scope is still
    // running.
    TFlagScope(const TFlagScope&) = delete;
    TFlagScope& operator=(const TFlagScope&) = delete;

private:
    // Held by reference, so the flag must outlive the scope.
    bool& FFlag;
};

}  // namespace

// ---------------------------------------------------------------------------------------------
// TDayFont
// ---------------------------------------------------------------------------------------------

void TDayFont::Changed() {
    // The handler is empty while the designed looks are being set and again once the control's
    // destructor has begun; the setters then only store their value.
    if (OnChange) OnChange();
}

// Like the setters below, this notifies even when the value is the one already held, and with a
// handler set each call costs a grid refresh. To change several properties with one refresh, fill
// another TDayFont and Assign it.
void TDayFont::SetName(const QString& value) {
    FName = value;
    Changed();
}

void TDayFont::SetCharset(int value) {
    FCharset = value;
    Changed();
}

void TDayFont::SetPixelHeight(int value) {
    // Zero and negative heights become 1, so the height that ToQFont hands on is at least one
    // pixel; SetSize(0) ends here as 1 too.
    FPixelHeight = value > 0 ? value : 1;
    Changed();
}

int TDayFont::Size() const {
    // The reverse of PointsToPixels, again rounding to the nearest by adding half the divisor: 12
    // pixels give (864 + 48) / 96 = 9 points. Pixels are the stored unit and points are coarser,
    // so a height may not survive the trip: 10 pixels read as 8 points, and setting 8 points
    // stores 11 pixels.
    return (FPixelHeight * 72 + 48) / 96;
}

void TDayFont::SetSize(int points) {
    // Goes through SetPixelHeight for its lower limit and its single notification.
    SetPixelHeight(PointsToPixels(points));
}

void TDayFont::SetBold(bool value) {
    FBold = value;
    Changed();
}

void TDayFont::SetItalic(bool value) {
    FItalic = value;
    Changed();
}

void TDayFont::SetUnderline(bool value) {
    FUnderline = value;
    Changed();
}

void TDayFont::SetStrikeOut(bool value) {
    FStrikeOut = value;
    Changed();
}

void TDayFont::SetColor(TColor value) {
    FColor = value;
    Changed();
}

void TDayFont::Assign(const TDayFont& source) {
    // Assigning a font to itself copies nothing but still notifies, so the handler runs once for
    // an Assign whatever its source.
    if (&source == this) {
        Changed();
        return;
    }
    // The fields are written directly, not through the setters, so that eight changes cause one
    // notification. OnChange is left out on purpose: the target keeps its own listener and does
    // not take over the source's.
    FName = source.FName;
    FCharset = source.FCharset;
    FPixelHeight = source.FPixelHeight;
    FBold = source.FBold;
    FItalic = source.FItalic;
    FUnderline = source.FUnderline;
    FStrikeOut = source.FStrikeOut;
    FColor = source.FColor;
    Changed();
}

QFont TDayFont::ToQFont() const {
    // A QFont has no colour, and the charset is not passed on either; code that draws with the
    // result must take the colour from this object.
    QFont font = platform::MakeFont(FName, FPixelHeight, FBold);
    font.setItalic(FItalic);
    font.setUnderline(FUnderline);
    font.setStrikeOut(FStrikeOut);
    return font;
}

// ---------------------------------------------------------------------------------------------
// Construction and destruction
// ---------------------------------------------------------------------------------------------

TChnCalendar::TChnCalendar(QWidget* parent) : QWidget(parent), FClock(&platform::Now) {
    // Chinese in the menus and the default font in simplified-Chinese forms, whatever the
    // desktop's default family and the locale.
    platform::PreferSimplifiedChineseBehindDefaultFont();
    // The property defaults are the members' initial values.
    CreateBitmaps();
    // A hidden widget receives its resize event only when it is about to be shown, so this call
    // does not run TitleLayout while the grid, labels and up-downs it works on are still to be
    // created.
    resize(313, 253);
    // The menus come before the grid and the labels, which are given pointers to them. They are
    // still empty here; CreateWnd fills them through BuildMenus.
    FMonthMenu = std::make_unique<platform::TPopupMenu>();
    FYearMenu = std::make_unique<platform::TPopupMenu>();
    CreateGrid();
    CreateTitleLabels();
    CreateUpDowns();
    // Must follow the three creation steps above, because it sets a handler on the children they
    // make.
    ClearPressFlagWhenThePointerLeavesAChild();
    SetUpDayFonts();
    FSelectingCell = false;
}

void TChnCalendar::CreateBitmaps() {
    // The background starts at whatever size the widget has now; the title layout resizes it.
    // The other two stay empty until they are drawn.
    AdoptPixelRatio();
    FBackBitmap.SetSize(width(), height());
}

void TChnCalendar::CreateGrid() {
    FGrid = new platform::TDrawGrid(this);
    FGrid->setObjectName(QStringLiteral("FGrid"));
    FGrid->setGeometry(8, 40, 298, 186);
    // Column 0 holds the week numbers, columns 1 to 7 the days from Sunday to Saturday, and column
    // 8 is filler. Row 0 is the header, which leaves six rows for the month.
    FGrid->SetColCount(9);
    FGrid->SetRowCount(7);
    FGrid->SetOnDrawCell(
        [this](int col, int row, const QRect& rect, platform::TGridDrawState state,
               QPainter& painter) { DrawGridCell(col, row, rect, state, painter); });
    // The grid asks this before it moves its selection and reads the answer from canSelect; a pick
    // by the user changes the date from inside that question.
    FGrid->SetOnSelectCell(
        [this](int col, int row, bool& canSelect) { GridSelectCell(col, row, canSelect); });
    FGrid->SetOnMouseDown(
        [this](Qt::MouseButton, Qt::KeyboardModifiers, int, int) { GridMouseDown(); });
    FGrid->SetOnClick([this] { GridClick(); });
    FGrid->installEventFilter(this);
    // The control starts without its title, and without the title the grid offers the year menu.
    FGrid->SetPopupMenu(FYearMenu.get());
}

void TChnCalendar::CreateTitleLabels() {
    const auto makeLabel = [this](const char* name, int left, int top, const QString& text,
                                  const QFont& font, TColor color) {
        // The control is the label's parent and owns it; the member pointers only refer to it, and
        // the control's destructor deletes it.
        auto* label = new platform::TLabel(this);
        label->setObjectName(QString::fromLatin1(name));
        label->SetTransparent(true);
        label->SetAutoSize(true);
        label->SetFont(font);
        label->SetFontColor(color);
        label->move(left, top);
        label->SetText(text);
        return label;
    };
    // A label that opens `menu` on either button.
    const auto opensMenu = [](platform::TLabel* label, std::function<void()> show,
                              platform::TPopupMenu* menu) {
        label->setCursor(Qt::PointingHandCursor);
        label->SetOnClick(std::move(show));
        label->SetPopupMenu(menu);
    };
    const auto showMonthMenu = [this] { ShowMonthMenu(); };
    const auto showYearMenu = [this] { ShowYearMenu(); };
    const QString song = QStringLiteral("宋体");

    FTodayLabel = makeLabel("FTodayLabel", 272, 18, QStringLiteral("今天"),
                            LabelFont(song, 9, false, true), kDesigned.TitleToday);
    FTodayLabel->setCursor(Qt::PointingHandCursor);
    FTodayLabel->SetOnClick([this] { GoToday(); });

    FMonthLabel = makeLabel("FMonthLabel", 34, 3, QString(),
                            LabelFont(QStringLiteral("Arial"), 24, true), kDesigned.TitleMonth);
    FMonthLabel->SetAlignment(platform::TAlignment::RightJustify);
    opensMenu(FMonthLabel, showMonthMenu, FMonthMenu.get());

    FMonthUnitLabel = makeLabel("FMonthUnitLabel", 45, 20, QStringLiteral("月"), LabelFont(song, 9),
                                kDesigned.TitleUnits);
    opensMenu(FMonthUnitLabel, showMonthMenu, FMonthMenu.get());

    FYearLabel = makeLabel("FYearLabel", 120, 0, QString(),
                           LabelFont(QStringLiteral("Arial Black"), 22), kDesigned.TitleYear);
    opensMenu(FYearLabel, showYearMenu, FYearMenu.get());

    FYearUnitLabel = makeLabel("FYearUnitLabel", 205, 18, QStringLiteral("年"), LabelFont(song, 9),
                               kDesigned.TitleUnits);
    opensMenu(FYearUnitLabel, showYearMenu, FYearMenu.get());

    FStatusLabel =
        makeLabel("FStatusLabel", 10, 236, QString(), LabelFont(song, 9), kDesigned.TitleSelected);
}

void TChnCalendar::CreateUpDowns() {
    FMonthUpDown = new platform::TUpDown(this);
    FMonthUpDown->setObjectName(QStringLiteral("FMonthUpDown"));
    FMonthUpDown->move(60, 10);
    // One position beyond the months at each end, so that a step past December or January arrives
    // in MonthUpDownClick as 13 or 0 and can be turned into a change of year: 13 while 2024 is
    // shown becomes January 2025.
    FMonthUpDown->SetRange(0, 13);
    FMonthUpDown->SetOnClick([this](platform::TUpDownButton) { MonthUpDownClick(); });

    FYearUpDown = new platform::TUpDown(this);
    FYearUpDown->setObjectName(QStringLiteral("FYearUpDown"));
    FYearUpDown->move(220, 10);
    // The same limits that SetDateTime applies, so the year positions and the accepted dates
    // agree.
    FYearUpDown->SetRange(cncal::kFirstYear, cncal::kLastYear);
    FYearUpDown->SetOnClick([this](platform::TUpDownButton) { YearUpDownClick(); });
}

// A press on the grid sets the flag, and GridSelectCell raises OnDateClick only while it is set.
// Moving the pointer from a child to another part of the control does not leave the control, so
// leaveEvent would not run; the children therefore need this handler themselves.
void TChnCalendar::ClearPressFlagWhenThePointerLeavesAChild() {
    const auto clearFlag = [this] { FGridMouseDown = false; };
    FGrid->SetOnMouseLeave(clearFlag);
    for (platform::TLabel* label :
         {FTodayLabel, FMonthLabel, FMonthUnitLabel, FYearLabel, FYearUnitLabel, FStatusLabel})
        label->SetOnMouseLeave(clearFlag);
    FMonthUpDown->SetOnMouseLeave(clearFlag);
    FYearUpDown->SetOnMouseLeave(clearFlag);
}

void TChnCalendar::SetUpDayFonts() {
    // The day fonts start as the toolkit's default font (TDayFont's defaults) and then take
    // their designed looks; from then on every change of theirs refreshes the grid.
    FFontDate.SetName(QStringLiteral("黑体"));
    FFontDate.SetCharset(1);
    FFontDate.SetSize(9);
    FFontDate.SetBold(true);
    FFontDate.SetColor(platform::clWindowText);
    FFontCnDate.SetName(QStringLiteral("宋体"));
    FFontCnDate.SetCharset(134);
    FFontCnDate.SetSize(9);
    FFontCnDate.SetColor(0xEEEEEE);
    // Set only after the looks above, so that those calls do not each refresh the grid. The
    // handlers capture this object, which is why the destructor empties them.
    FFontDate.OnChange = [this] { DayFontChanged(); };
    FFontCnDate.OnChange = [this] { DayFontChanged(); };
}

TChnCalendar::~TChnCalendar() {
    // The children call back into this object; end them while every member is still alive.
    FFontDate.OnChange = nullptr;
    FFontCnDate.OnChange = nullptr;
    // findChildren returns a list of its own, so deleting the children does not disturb the loop.
    // Only direct children are taken: deeper ones go with their parents and would otherwise be
    // deleted twice. Left to the QWidget destructor, the children would end after this class's
    // members.
    for (QWidget* child : findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) delete child;
}

// ---------------------------------------------------------------------------------------------
// Refresh levels
// ---------------------------------------------------------------------------------------------

void TChnCalendar::RefreshGrid() {
    // The lightest of the refresh levels: cells are drawn again from the records already held.
    // Rerender redraws the picture behind them, and RebuildMonth refills the records before it
    // renders the background and refreshes the grid.
    if (FRefreshObserver) FRefreshObserver(TRefreshLevel::RefreshGrid);
    FGrid->Refresh();
}

void TChnCalendar::Rerender() {
    RenderBackground();
    // update() only schedules a paint, so several calls in a row still lead to one repaint of the
    // control.
    update();
}

void TChnCalendar::DayFontChanged() {
    RefreshGrid();
}

void TChnCalendar::SetClock(std::function<TDateTime()> clock) {
    // An empty function brings back the system clock, so FClock can be called without a test.
    // Changing the clock does not move the date already shown.
    FClock = clock ? std::move(clock) : std::function<TDateTime()>(&platform::Now);
}

// ---------------------------------------------------------------------------------------------
// Properties
// ---------------------------------------------------------------------------------------------

void TChnCalendar::SetShowTitle(bool value) {
    // There is no test for an unchanged value: the layout runs in any case, so setting the same
    // value again also lays the control out afresh.
    TitleLayout(value);
}

void TChnCalendar::SetShowWeekNum(bool value) {
    if (value == FShowWeekNum) return;
    FShowWeekNum = value;
    FGrid->SetColWidth(0, value ? WeekColumnWidth() : render::kWeekColumnWidth);
    RefreshGrid();
}

void TChnCalendar::SetShowFrame(bool value) {
    FShowFrame = value;
    Rerender();
}

void TChnCalendar::SetShowBackYearMonth(bool value) {
    FShowBackYearMonth = value;
    Rerender();
}

void TChnCalendar::SetShowWeekNumLine(bool value) {
    FShowWeekNumLine = value;
    RefreshGrid();
}

void TChnCalendar::SetHideSelection(bool value) {
    FHideSelection = value;
}

void TChnCalendar::SetFontDate(const TDayFont& value) {
    FFontDate.Assign(value);
}

void TChnCalendar::SetFontCnDate(const TDayFont& value) {
    FFontCnDate.Assign(value);
}

void TChnCalendar::SetColorTitleWeekLine(TColor value) {
    FColorTitleWeekLine = value;
    RefreshGrid();
}

void TChnCalendar::SetColorTitleWeekEnd(TColor value) {
    FColorTitleWeekEnd = value;
    RefreshGrid();
}

void TChnCalendar::SetColorTitleWeek(TColor value) {
    FColorTitleWeek = value;
    RefreshGrid();
}

void TChnCalendar::SetColorCnDate(TColor value) {
    FColorCnDate = value;
    // The colours of the days are copied into the day records, so a plain refresh would draw the
    // old ones; the records must be filled again. The rebuild also raises OnChange and
    // dateChanged, although the date stays the same. In design mode the value is only stored.
    if (!FDesigning) RebuildMonth();
}

void TChnCalendar::SetColorDate(TColor value) {
    FColorDate = value;
    if (!FDesigning) RebuildMonth();
}

void TChnCalendar::SetColorHoliday(TColor value) {
    FColorHoliday = value;
    if (!FDesigning) RebuildMonth();
}

void TChnCalendar::SetColorLunarHolDay(TColor value) {
    FColorLunarHolDay = value;
    if (!FDesigning) RebuildMonth();
}

void TChnCalendar::SetColorCnHolDay(TColor value) {
    FColorCnHolDay = value;
    if (!FDesigning) RebuildMonth();
}

void TChnCalendar::SetColorSelectedStart(TColor value) {
    FColorSelectedStart = value;
    RefreshGrid();
}

void TChnCalendar::SetColorSelectedEnd(TColor value) {
    FColorSelectedEnd = value;
    RefreshGrid();
}

void TChnCalendar::SetColorSelectedFrame(TColor value) {
    FColorSelectedFrame = value;
    RefreshGrid();
}

void TChnCalendar::SetColorWeekNum(TColor value) {
    FColorWeekNum = value;
    // While the week numbers are hidden the colour is just stored; SetShowWeekNum refreshes the
    // grid when it turns them on.
    if (FShowWeekNum) RefreshGrid();
}

void TChnCalendar::SetColorShowFrame(TColor value) {
    FColorShowFrame = value;
    if (FShowFrame) Rerender();
}

void TChnCalendar::SetColorGround(TColor value) {
    FColorGround = value;
    Rerender();
}

void TChnCalendar::SetColorBackYear(TColor value) {
    FColorBackYear = value;
    Rerender();
}

void TChnCalendar::SetColorBackMonth(TColor value) {
    FColorBackMonth = value;
    Rerender();
}

TColor TChnCalendar::ColorTitleToday() const {
    // The label's font colour is the only storage of this property, so there is no field that
    // could differ from what is shown. The other title colours work the same way.
    return FTodayLabel->FontColor();
}
void TChnCalendar::SetColorTitleToday(TColor value) {
    FTodayLabel->SetFontColor(value);
}
TColor TChnCalendar::ColorTitleMonth() const {
    return FMonthLabel->FontColor();
}
void TChnCalendar::SetColorTitleMonth(TColor value) {
    FMonthLabel->SetFontColor(value);
}
TColor TChnCalendar::ColorTitleYear() const {
    return FYearLabel->FontColor();
}
void TChnCalendar::SetColorTitleYear(TColor value) {
    FYearLabel->SetFontColor(value);
}
TColor TChnCalendar::ColorTitleSelected() const {
    return FStatusLabel->FontColor();
}
void TChnCalendar::SetColorTitleSelected(TColor value) {
    FStatusLabel->SetFontColor(value);
}

void TChnCalendar::SetColorDateWeekEnd(TColor value) {
    FColorDateWeekEnd = value;
    if (!FDesigning) RebuildMonth();
}

void TChnCalendar::SetColorCnMonthStart(TColor value) {
    FColorCnMonthStart = value;
    if (!FDesigning) RebuildMonth();
}

TColor TChnCalendar::ColorTitleUnits() const {
    return FMonthUnitLabel->FontColor();
}

void TChnCalendar::SetColorTitleUnits(TColor value) {
    // Both unit labels must change together, because ColorTitleUnits reads only the month's.
    FMonthUnitLabel->SetFontColor(value);
    FYearUnitLabel->SetFontColor(value);
}

TChnCalendarColors TChnCalendar::Colors() const {
    // Gathers the fields and the label colours into the form that SetColors takes. A new colour
    // needs a line in both, or a palette read here and set again would lose it.
    TChnCalendarColors c;
    c.Ground = FColorGround;
    c.TitleWeekLine = FColorTitleWeekLine;
    c.TitleWeekEnd = FColorTitleWeekEnd;
    c.TitleWeek = FColorTitleWeek;
    c.Date = FColorDate;
    c.DateWeekEnd = FColorDateWeekEnd;
    c.CnDate = FColorCnDate;
    c.CnMonthStart = FColorCnMonthStart;
    c.Holiday = FColorHoliday;
    c.LunarHolDay = FColorLunarHolDay;
    c.CnHolDay = FColorCnHolDay;
    c.SelectedStart = FColorSelectedStart;
    c.SelectedEnd = FColorSelectedEnd;
    c.SelectedFrame = FColorSelectedFrame;
    c.WeekNum = FColorWeekNum;
    c.ShowFrame = FColorShowFrame;
    c.BackYear = FColorBackYear;
    c.BackMonth = FColorBackMonth;
    c.TitleToday = ColorTitleToday();
    c.TitleMonth = ColorTitleMonth();
    c.TitleYear = ColorTitleYear();
    c.TitleUnits = ColorTitleUnits();
    c.TitleSelected = ColorTitleSelected();
    c.TitleConstellation = FColorTitleConstellation;
    c.TitleAnimalsYear = FColorTitleAnimalsYear;
    c.DayOff = FColorDayOff;
    c.WorkDay = FColorWorkDay;
    c.Huangdao = FColorHuangdao;
    return c;
}

void TChnCalendar::SetColors(const TChnCalendarColors& colors) {
    // What each change needs shown, gathered so that the picture is brought up to date once.
    bool rebuild = false;
    // The three flags match the refresh levels: records to fill again, background to draw again,
    // cells to repaint.
    bool render = false;
    bool refresh = false;
    // An equal value leaves the level alone instead of clearing it, so many colours can share one
    // flag and any single change among them is enough to set it.
    const auto store = [](TColor& field, TColor value, bool& level) {
        if (field == value) return;
        field = value;
        level = true;
    };
    store(FColorDate, colors.Date, rebuild);
    store(FColorDateWeekEnd, colors.DateWeekEnd, rebuild);
    store(FColorCnDate, colors.CnDate, rebuild);
    store(FColorCnMonthStart, colors.CnMonthStart, rebuild);
    store(FColorHoliday, colors.Holiday, rebuild);
    store(FColorLunarHolDay, colors.LunarHolDay, rebuild);
    store(FColorCnHolDay, colors.CnHolDay, rebuild);
    store(FColorGround, colors.Ground, render);
    store(FColorBackYear, colors.BackYear, render);
    store(FColorBackMonth, colors.BackMonth, render);
    // A colour that shows only under a switch reports to a flag of its own first. With FShowFrame
    // off, a new frame colour is stored but does not cause a render. The week number, holiday mark
    // and dot colours below follow the same pattern.
    bool frame = false;
    store(FColorShowFrame, colors.ShowFrame, frame);
    render = render || (frame && FShowFrame);
    store(FColorTitleWeekLine, colors.TitleWeekLine, refresh);
    store(FColorTitleWeekEnd, colors.TitleWeekEnd, refresh);
    store(FColorTitleWeek, colors.TitleWeek, refresh);
    store(FColorSelectedStart, colors.SelectedStart, refresh);
    store(FColorSelectedEnd, colors.SelectedEnd, refresh);
    store(FColorSelectedFrame, colors.SelectedFrame, refresh);
    bool weekNumbers = false;
    store(FColorWeekNum, colors.WeekNum, weekNumbers);
    refresh = refresh || (weekNumbers && FShowWeekNum);
    bool marks = false;
    store(FColorDayOff, colors.DayOff, marks);
    store(FColorWorkDay, colors.WorkDay, marks);
    refresh = refresh || (marks && FShowOfficialHolidays);
    bool dots = false;
    store(FColorHuangdao, colors.Huangdao, dots);
    refresh = refresh || (dots && FShowHuangdao);
    // Stored only: shown at the cells' next repaint, which the other changes may bring.
    FColorTitleConstellation = colors.TitleConstellation;
    FColorTitleAnimalsYear = colors.TitleAnimalsYear;
    // The labels' fonts are their storage; a label repaints itself.
    if (ColorTitleToday() != colors.TitleToday) SetColorTitleToday(colors.TitleToday);
    if (ColorTitleMonth() != colors.TitleMonth) SetColorTitleMonth(colors.TitleMonth);
    if (ColorTitleYear() != colors.TitleYear) SetColorTitleYear(colors.TitleYear);
    if (ColorTitleSelected() != colors.TitleSelected) SetColorTitleSelected(colors.TitleSelected);
    if (FMonthUnitLabel->FontColor() != colors.TitleUnits ||
        FYearUnitLabel->FontColor() != colors.TitleUnits)
        SetColorTitleUnits(colors.TitleUnits);

    // In design mode the records are not rebuilt, and control goes on to the lighter levels for
    // the other colours that changed.
    if (rebuild && !FDesigning) {
        // A rebuild renders the background and refreshes the grid itself.
        RebuildMonth();
        // RebuildMonth renders the background bitmap but does not schedule a paint of the control
        // itself, which Rerender would have done.
        if (render) update();
        return;
    }
    if (render) {
        Rerender();
        refresh = true;  // the cells are composed on the background
    }
    if (refresh) RefreshGrid();
}

void TChnCalendar::SetBackGround(const QImage& value) {
    FBackGround = value;
    Rerender();
}

void TChnCalendar::SetCenter(bool value) {
    FCenter = value;
    Rerender();
}

void TChnCalendar::SetStretch(bool value) {
    FStretch = value;
    Rerender();
}

void TChnCalendar::SetTransparent(bool value) {
    FTransparent = value;
    Rerender();
}

void TChnCalendar::SetAlphaBlend(std::uint8_t value) {
    FAlphaBlend = value;
    Rerender();
}

void TChnCalendar::SetShowOfficialHolidays(bool value) {
    FShowOfficialHolidays = value;
    RefreshGrid();
}

const ChnCalendarUse::holidays::Schedule& TChnCalendar::OfficialHolidays() const {
    // The built-in schedule serves until one has been set. The reference points into the object
    // now held, so callers must not keep it across a call to SetOfficialHolidays, which replaces
    // that object.
    return FOfficialHolidays ? *FOfficialHolidays : ChnCalendarUse::holidays::BuiltIn();
}

void TChnCalendar::SetOfficialHolidays(ChnCalendarUse::holidays::Schedule value) {
    FOfficialHolidays =
        std::make_shared<const ChnCalendarUse::holidays::Schedule>(std::move(value));
    if (FShowOfficialHolidays) RefreshGrid();
}

void TChnCalendar::SetColorDayOff(TColor value) {
    FColorDayOff = value;
    if (FShowOfficialHolidays) RefreshGrid();
}

void TChnCalendar::SetColorWorkDay(TColor value) {
    FColorWorkDay = value;
    if (FShowOfficialHolidays) RefreshGrid();
}

// ---------------------------------------------------------------------------------------------
// Date state
// ---------------------------------------------------------------------------------------------

void TChnCalendar::SetDateTime(TDateTime value) {
    if (value == FDateTime) return;
    // NaN, infinities and far-off values stop here, before any date arithmetic sees them.
    const std::optional<platform::DateParts> parts = platform::TryDecodeCivilDate(value);
    // A refusal is silent: the date, the records and the up-downs stay as they were and no event
    // is raised. Callers that moved an up-down beforehand have to put it back themselves, as
    // MonthUpDownClick does.
    if (!parts || parts->year < cncal::kFirstYear || parts->year > cncal::kLastYear) return;
    // Stored before the rebuild, which reads it. It also ends recursion: an OnChange handler that
    // sets the same value again is stopped by the equality test at the top.
    FDateTime = value;
    RebuildMonth();
}

int TChnCalendar::DaysInMonthOf(TDateTime date) {
    const platform::DateParts parts = platform::DecodeCivilDate(date);
    return platform::CivilDaysInMonth(parts.year, parts.month);
}

void TChnCalendar::SetShownTextFilter(TShownTextFilter filter) {
    FShownText = std::move(filter);
    // Menu captions and day texts were made with the former filter and must be made again. Before
    // the window exists there are no menu entries yet, and CreateWnd builds them with the new
    // filter.
    if (FWindowCreated) BuildMenus();
    if (FDateTime != 0) RebuildMonth();
}

// Brings all that is shown into line with FDateTime. The order matters: FMonth.Show comes before
// the steps that read FMonth, the lunar texts before the status line that uses them, clearing
// before filling, the drawing after the records, and the change event last, so that its handlers
// find the new month complete.
void TChnCalendar::RebuildMonth() {
    if (FRefreshObserver) FRefreshObserver(TRefreshLevel::RebuildMonth);
    const platform::DateParts shown = platform::DecodeCivilDate(FDateTime);

    ShowDateOnUpDowns(shown);
    // Every day of the month with its texts; the title's from the day of DateTime.
    FMonth.Show(cncal::CivilDate{shown.year, shown.month, shown.day});
    KeepLunarTextsOfDate();
    ShowYearAndMonthNumbers(shown);
    FillYearTitleRecords();
    ShowStatusLine(shown);
    ClearWeekNumbers();
    ClearDayRecords();

    // A failure in the steps above goes to the caller, but from here on it is logged and ends
    // here, including one thrown by an OnChange handler. SetDateTime therefore returns normally in
    // that case, with the new date kept.
    try {
        FillDayRecords();
        RenderBackground();
        RefreshGrid();
        RaiseChange();
    } catch (...) {
        // What was done so far stays; the rebuild just ends here.
        qWarning("TChnCalendar: month rebuild ended early: %s",
                 FailureText(std::current_exception()));
    }
}

void TChnCalendar::ShowDateOnUpDowns(const platform::DateParts& shown) {
    FYearUpDown->SetPosition(shown.year);    // [1, 2100]
    FMonthUpDown->SetPosition(shown.month);  // [1, 12]
}

void TChnCalendar::KeepLunarTextsOfDate() {
    const ChnCalendarUse::MonthDay* selected = FMonth.SelectedDay();
    FCnMonth = selected ? QString::fromStdString(selected->lunarMonth) : QString();
    FCnDay = selected ? QString::fromStdString(selected->lunarDay) : QString();
    FCnDate = FCnMonth + FCnDay;
}

void TChnCalendar::ShowYearAndMonthNumbers(const platform::DateParts& shown) {
    FYearLabel->SetText(QString::number(shown.year));
    FMonthLabel->SetText(QString::number(shown.month));
}

void TChnCalendar::FillYearTitleRecords() {
    const ChnCalendarUse::MonthTitleInfo& title = FMonth.Title();
    // The constellation record is only marked valid here; its text follows in SelectDay, once the
    // walk over the month reaches the selected day.
    for (int i : {kConstellationRecord, kYearNameRecord, kAnimalYearRecord}) FDays[i].Valid = true;
    FDays[kYearNameRecord].DayText = Shown(QString::fromStdString(title.yearName));
    FDays[kAnimalYearRecord].DayText = Shown(QString::fromStdString(title.animalYear));
}

void TChnCalendar::ShowStatusLine(const platform::DateParts& shown) {
    // From 1949 the date as YYYY-MM-DD, before it the era-year text; then the lunar date.
    const QString lunar = QStringLiteral(" 农历") + FCnDate;
    FStatusLabel->SetText(Shown(
        shown.year >= 1949 ? QString::fromStdString(platform::FormatDateISO(FDateTime)) + lunar
                           : QString::fromStdString(FMonth.Title().eraText) + lunar));
    // The new text may be longer or shorter than the last, so the font size is chosen again.
    FitStatusLine();
}

// Months fill different numbers of entries: February 2021 covers the ISO weeks 5 to 8 and uses
// four, while other months use up to six. Without clearing, the rest would keep the previous
// month's numbers.
void TChnCalendar::ClearWeekNumbers() {
    for (int k = FWeekNums.Low; k <= FWeekNums.High; ++k) FWeekNums[k].clear();
}

void TChnCalendar::ClearDayRecords() {
    // Records 38..42 are not the month's: the title records keep theirs.
    for (int i = 1; i <= ChnCalendarUse::kLastMonthDayCell; ++i) {
        TcnDateInf& record = FDays[i];
        // An invalid record belongs to no day of the month and cannot be picked. DayText,
        // DayOfMonth and CnColor are not reset here and may still hold the previous month's
        // values, so Valid must be tested before they are used.
        record.Valid = false;
        record.CnMonth.clear();
        record.CnDay.clear();
        record.CnText.clear();
        record.SpareText1.clear();
        record.SpareText2.clear();
        // The Sunday and Saturday columns.
        record.DateColor = (i % 7 == 1 || i % 7 == 0) ? FColorDateWeekEnd : FColorDate;
    }
}

void TChnCalendar::FillDayRecords() {
    int previousWeek = 0;  // ISO weeks are 1..53, so day 1 always starts an entry
    int nextWeekEntry = FWeekNums.Low;
    for (const ChnCalendarUse::MonthDay& day : FMonth.Days()) {
        // The distinct week numbers met while walking the month, one entry per row.
        if (day.isoWeek != previousWeek) FWeekNums[nextWeekEntry++] = QString::number(day.isoWeek);
        // The test is for a different week, not a later one, because the numbers can fall within a
        // month: January 2021 starts in week 53 and goes on with 1, 2, 3 and 4, which gives five
        // entries.
        previousWeek = day.isoWeek;

        // The upper bound is reached when a month of 31 days begins on a Saturday: the 1st stands
        // in cell 7 and the 31st in cell 7 + 30 = 37.
        TcnDateInf& record = FDays[day.cell];  // [1, 37]
        FillDayTexts(record, day);
        if (day.date == FMonth.Selected()) SelectDay(day);
        if (FShownText) record.CnText = FShownText(record.CnText);
        // Set last, so that a record whose filling was cut short, for instance by a filter that
        // throws, stays invalid and cannot be picked.
        record.Valid = true;
    }
}

void TChnCalendar::FillDayTexts(TcnDateInf& record, const ChnCalendarUse::MonthDay& day) const {
    record.DayText = QString::number(day.date.day);
    record.DayOfMonth = day.date.day;
    record.CnMonth = QString::fromStdString(day.lunarMonth);
    record.CnDay = QString::fromStdString(day.lunarDay);
    // The lunar festival over the solar term over the Gregorian festival over the lunar month's
    // name on its first day over the lunar day, as the model picked it.
    record.CnText = QString::fromStdString(day.line);
    record.CnColor = LunarLineColor(day.lineKind);
}

TColor TChnCalendar::LunarLineColor(ChnCalendarUse::LunarLineKind kind) const {
    // There is no default branch, so that compilers can warn when a new kind is left out; a kind
    // that is not handled falls back to the ordinary lunar colour.
    switch (kind) {
        case ChnCalendarUse::LunarLineKind::LunarMonth:
            return FColorCnMonthStart;
        case ChnCalendarUse::LunarLineKind::Holiday:
            return FColorHoliday;
        case ChnCalendarUse::LunarLineKind::SolarTerm:
            return FColorLunarHolDay;
        case ChnCalendarUse::LunarLineKind::CnHoliday:
            return FColorCnHolDay;
        case ChnCalendarUse::LunarLineKind::LunarDay:
        case ChnCalendarUse::LunarLineKind::None:
            break;
    }
    return FColorCnDate;
}

void TChnCalendar::SelectDay(const ChnCalendarUse::MonthDay& day) {
    FDays[kConstellationRecord].DayText =
        Shown(QString::fromStdString(FMonth.Title().constellation));
    // The grid asks GridSelectCell about these moves; the flag lets them through. The row
    // first, then the column.
    const TFlagScope selecting(FSelectingCell);
    // Between the two moves the grid stands on the new row and the old column, which need not be a
    // day of this month. GridSelectCell would refuse such a cell, or take it as a pick and change
    // the date, if the flag were not set.
    FGrid->SetRow(day.Row());
    FGrid->SetCol(day.Column());
}

void TChnCalendar::RaiseChange() {
    // The callback runs before the signal; if it throws, the signal is not emitted and
    // RebuildMonth logs the failure.
    if (OnChange) OnChange(this);
    emit dateChanged(SelectedDate());
}

QDate TChnCalendar::SelectedDate() const {
    const std::optional<platform::DateParts> shown = platform::TryDecodeCivilDate(FDateTime);
    // A date that cannot be decoded gives a null QDate, which callers can detect with isNull().
    if (!shown) return QDate();
    return QDate::fromJulianDay(
        cncal::JulianDayNumber(cncal::CivilDate{shown->year, shown->month, shown->day}));
}

// ---------------------------------------------------------------------------------------------
// Grid events
// ---------------------------------------------------------------------------------------------

void TChnCalendar::GridSelectCell(int ACol, int ARow, bool& CanSelect) {
    if (FSelectingCell) return;  // the control moves the selection itself

    // Only the valid day cells: no header, week number, filler, title or empty cell.
    CanSelect = false;
    if (ACol == 0 || ACol == 8 || ARow == 0) return;
    // The cell takes the row first and the column second, the reverse of this handler's arguments.
    const ChnCalendarUse::MonthCell cell{ARow, ACol};
    const int i = cell.Index();
    // The range is tested before indexing, and also because the title records further on are
    // marked valid without being days. Column and row alone would let them through.
    if (i >= 0 && i <= ChnCalendarUse::kLastMonthDayCell) CanSelect = FDays[i].Valid;
    const std::optional<cncal::CivilDate> picked =
        CanSelect ? FMonth.DateForCell(cell) : std::nullopt;
    if (!picked) {
        CanSelect = false;
        return;
    }

    // Called by the grid from its event handling: nothing may escape into the event loop.
    try {
        SetDateTime(platform::EncodeCivilDate(picked->year, picked->month, picked->day));
        // Raised after the date has changed, so the handler reads the new one. If it throws, the
        // whole pick counts as failed and the control goes to today.
        if (OnDateClick && FGridMouseDown) OnDateClick(this);
    } catch (...) {
        qWarning("TChnCalendar: picking a day failed, going to today: %s",
                 FailureText(std::current_exception()));
        try {
            SetDateTime(CurrentDateTime());
        } catch (...) {
            qWarning("TChnCalendar: going to today failed: %s",
                     FailureText(std::current_exception()));
        }
        // The rebuild has put the selection on today's cell; moving it on to the failed pick
        // would show a day that is not the date.
        CanSelect = false;
        return;
    }
    // The rebuild has already put the selection on this cell, so the grid's own move, which this
    // allows, ends at the same place.
    CanSelect = true;
}

// Tries 9, 8 and 7 points, that is 12, 11 and 9 pixels, and keeps the first at which the text
// fits. Starting from 9 on each call lets the text grow back when it gets shorter or the control
// wider. If even 7 points are too wide, that size stays.
void TChnCalendar::FitStatusLine() {
    // At the designed width of 313 and the label's x of 10 this leaves 301 pixels.
    const int room = width() - FStatusLabel->x() - 2;  // up to the frame
    QFont font = FStatusLabel->Font();
    for (int points = 9; points >= 7; --points) {
        font.setPixelSize(PointsToPixels(points));
        FStatusLabel->SetFont(font);  // an auto-sized label takes its text's width
        if (FStatusLabel->width() <= room) break;
    }
}

void TChnCalendar::GridMouseDown() {
    FGridMouseDown = true;
}

void TChnCalendar::GridClick() {
    // Where the pointer was when the button came up, in grid coordinates.
    const QPoint at = FHaveGridReleasePos ? FGridReleasePos : FGrid->mapFromGlobal(QCursor::pos());
    int col = -1;
    int row = -1;
    FGrid->MouseToCell(at.x(), at.y(), col, row);
    // Only a release over the selected cell counts as choosing a date. A click on the header or on
    // an empty cell leaves the selection elsewhere, so the cells differ and nothing is raised.
    if (col != FGrid->Col() || row != FGrid->Row()) return;
    try {
        if (OnDateSelect) OnDateSelect(this);
    } catch (...) {
        qWarning("TChnCalendar: OnDateSelect failed: %s", FailureText(std::current_exception()));
    }
    // Emitted even when OnDateSelect has thrown, since that failure was caught separately above.
    emit dateSelected(SelectedDate());
}

// ---------------------------------------------------------------------------------------------
// Window life cycle and messages
// ---------------------------------------------------------------------------------------------

void TChnCalendar::CreateWnd() {
    if (FWindowCreated) return;
    // Set before the work, because the steps below test it and because a further window or show
    // event must not start the set-up again. A set-up that fails part way is not repeated.
    FWindowCreated = true;
    try {
        BuildMenus();
        // The current date replaces one set earlier, so a date that is meant to stay must be set
        // after the window exists.
        SetDateTime(CurrentDateTime());
        SetShowTitle(true);
    } catch (...) {
        qWarning("TChnCalendar: window set-up failed: %s", FailureText(std::current_exception()));
    }
}

void TChnCalendar::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    // Shown on a screen of another density than the one the control was made on.
    if (AdoptPixelRatio()) {
        Rerender();
        RefreshGrid();
    }
    // Does its work at the first show at the latest; on later shows it returns at once.
    CreateWnd();
}

bool TChnCalendar::event(QEvent* event) {
    // A native window made before the first show (winId()) counts as the window's creation.
    if (event->type() == QEvent::WinIdChange && internalWinId() != 0) CreateWnd();
    bool densityMayChange = event->type() == QEvent::ScreenChangeInternal;
#if QT_VERSION >= QT_VERSION_CHECK(6, 6, 0)
    densityMayChange = densityMayChange || event->type() == QEvent::DevicePixelRatioChange;
#endif
    // AdoptPixelRatio returns true only when the ratio really differs, so if one change of screen
    // brings several of these events, only the first draws everything again.
    if (densityMayChange && AdoptPixelRatio()) {
        Rerender();
        RefreshGrid();
    }
    return QWidget::event(event);
}

void TChnCalendar::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    if (FLoading || FDesigning) return;
    try {
        // The first resize event can arrive before showEvent has run CreateWnd; LayoutGrid then
        // leaves the header row as it is and only divides the remaining space.
        TitleLayout(FShowTitle);
    } catch (...) {
        qWarning("TChnCalendar: layout after a size change failed: %s",
                 FailureText(std::current_exception()));
    }
    update();
}

void TChnCalendar::changeEvent(QEvent* event) {
    QWidget::changeEvent(event);
    if (event->type() != QEvent::FontChange) return;
    // The header follows the font; before the window exists there is no layout to redo.
    if (FWindowCreated && !FLoading) {
        TitleLayout(FShowTitle);
        // The header's height goes into minimumSizeHint, so an enclosing layout has to ask for the
        // size again.
        updateGeometry();
    }
    update();
}

void TChnCalendar::leaveEvent(QEvent* event) {
    QWidget::leaveEvent(event);
    // Covers the pointer leaving the control as a whole; moves out of a single child are handled
    // by the children's own leave handlers.
    FGridMouseDown = false;
}

bool TChnCalendar::eventFilter(QObject* watched, QEvent* event) {
    if (watched == FGrid && event->type() == QEvent::MouseButtonRelease) {
        // A filter sees the event before the grid does, so the position is already stored when the
        // grid's handling of the release leads to GridClick. Reading the cursor there instead
        // could give a place the pointer has since moved to.
        FGridReleasePos = static_cast<QMouseEvent*>(event)->position().toPoint();
        FHaveGridReleasePos = true;
    }
    // The release is only observed, not consumed, so that the grid still receives it and can
    // report its click.
    return QWidget::eventFilter(watched, event);
}

}  // namespace chncal
