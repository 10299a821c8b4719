#include "app/StandaloneCalendar.h"

#include <QAction>
#include <QApplication>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QPainter>
#include <QScreen>
#include <QSettings>
#include <QTimer>
#include <QWheelEvent>
#include <algorithm>
#include <cmath>

#include "app/CalendarView.h"
#include "app/CalendarWindow.h"
#include "app/DateInput.h"
#include "app/GoToDateDialog.h"
#include "platform/qt/UpDown.h"

const char* const TStandaloneCalendar::kSizeKey = "window/size";

namespace {

// A wheel notch.
constexpr int kWheelStep = 120;

platform::TUpDown* UpDownOf(chncal::TChnCalendar& calendar, const char* name) {
    return dynamic_cast<platform::TUpDown*>(
        calendar.findChild<QWidget*>(QString::fromLatin1(name)));
}

}  // namespace

TStandaloneCalendar::TStandaloneCalendar(TForm2& window, QSettings& settings)
    : QObject(&window), FWindow(window), FSettings(settings) {
    setObjectName(QStringLiteral("Standalone"));
    chncal::TChnCalendar* calendar = window.ChnCalendar1;

    // Traditional festivals and solar terms in red, Western festivals apart from them.
    calendar->SetColorCnHolDay(kTraditionalColor);
    calendar->SetColorLunarHolDay(kTraditionalColor);
    calendar->SetColorHoliday(kWesternColor);
    calendar->OnDrawDateCell = [](chncal::TChnCalendar* sender, int day, QPainter& canvas,
                                  const QRect& cell, bool, QString&, bool&) {
        const std::optional<platform::DateParts> today =
            platform::TryDecodeCivilDate(sender->CurrentDateTime());
        const std::optional<platform::DateParts> shown =
            platform::TryDecodeCivilDate(sender->DateTime());
        if (!today || !shown || today->year != shown->year || today->month != shown->month ||
            today->day != day)
            return;
        canvas.save();
        canvas.setRenderHint(QPainter::Antialiasing);
        canvas.setBrush(Qt::NoBrush);
        canvas.setPen(QPen(platform::ToQColor(kTodayColor), 2));
        canvas.drawRoundedRect(QRectF(cell).adjusted(1.5, 1.5, -1.5, -1.5), 3, 3);
        canvas.restore();
    };

    // The calendar fills the window: no margins, and it grows with the window.
    calendar->setParent(nullptr);
    FView = new TCalendarView(calendar);
    FBody = new QHBoxLayout(window.Client());
    FBody->setContentsMargins(0, 0, 0, 0);
    FBody->setSpacing(0);
    FBody->addWidget(FView, 1);
    window.Client()->setAutoFillBackground(false);

    auto* bar = new QMenuBar(&window);
    bar->setObjectName(QStringLiteral("MenuBar"));
    // The desktop's own menu font, not the small face the window's form was designed with.
    bar->setFont(QApplication::font("QMenuBar"));
    window.setMenuBar(bar);
    DateMenu = bar->addMenu(QStringLiteral("日期"));
    DateMenu->setObjectName(QStringLiteral("DateMenu"));
    const auto add = [this](const char* name, const QString& caption, const QKeySequence& keys,
                            auto handler) {
        QAction* action = DateMenu->addAction(caption);
        action->setObjectName(QString::fromLatin1(name));
        action->setShortcut(keys);
        connect(action, &QAction::triggered, this, handler);
        return action;
    };
    GoToDateAction = add("GoToDateAction", QStringLiteral("转到日期…"),
                         QKeySequence(Qt::CTRL | Qt::Key_G), [this] { OpenGoToDate(); });
    DateMenu->addSeparator();
    TodayAction = add("TodayAction", QStringLiteral("今天"), QKeySequence(Qt::Key_Home),
                      [this] { GoToday(); });
    PreviousMonthAction = add("PreviousMonthAction", QStringLiteral("上个月"),
                              QKeySequence(Qt::Key_PageUp), [this] { StepMonths(-1); });
    NextMonthAction = add("NextMonthAction", QStringLiteral("下个月"),
                          QKeySequence(Qt::Key_PageDown), [this] { StepMonths(1); });
    PreviousYearAction = add("PreviousYearAction", QStringLiteral("上一年"),
                             QKeySequence(Qt::CTRL | Qt::Key_PageUp), [this] { StepYears(-1); });
    NextYearAction = add("NextYearAction", QStringLiteral("下一年"),
                         QKeySequence(Qt::CTRL | Qt::Key_PageDown), [this] { StepYears(1); });

    // The window is as large as the calendar (and the menu) at the remembered or starting size.
    QSize size = FSettings.value(QString::fromLatin1(kSizeKey)).toSize();
    const QSize smallest = FView->minimumSizeHint() + QSize(0, bar->sizeHint().height());
    FStartSize = FView->SizeAt(kStartZoom) + QSize(0, bar->sizeHint().height());
    if (!size.isValid() || size.width() < smallest.width() || size.height() < smallest.height()) {
        size = FStartSize;
    } else {
        FSizeRemembered = true;
        // A size remembered on a larger screen (or written into the settings by hand) is
        // bounded by the screen the window opens on, but never below the smallest size.
        if (const QScreen* screen = window.screen())
            size = size.boundedTo(screen->availableGeometry().size()).expandedTo(smallest);
    }
    window.setMinimumSize(smallest);
    window.resize(size);

    FViewObject = FView;
    FViewportObject = FView->viewport();
    FView->installEventFilter(this);
    FView->viewport()->installEventFilter(this);
    window.installEventFilter(this);
    FView->setFocus();
}

void TStandaloneCalendar::AddPane(QWidget* pane, std::function<void(qreal)> scale) {
    FBody->addWidget(pane, 0, Qt::AlignTop);
    QSize hint = pane->sizeHint();
    // A pane whose lines wrap needs the height they take at its width.
    if (pane->hasHeightForWidth()) hint.setHeight(pane->heightForWidth(hint.width()));
    hint = hint.expandedTo(pane->minimumSize());
    const int menu = FWindow.menuBar() != nullptr ? FWindow.menuBar()->sizeHint().height() : 0;
    FWindow.setMinimumSize(FWindow.minimumWidth() + hint.width(),
                           qMax(FWindow.minimumHeight(), hint.height() + menu));
    FStartSize = QSize(FStartSize.width() + hint.width(),
                       qMax(FStartSize.height(), hint.height() + menu));
    if (!FSizeRemembered)
        FWindow.resize(FWindow.width() + hint.width(), qMax(FWindow.height(), hint.height() + menu));
    if (scale) {
        scale(PaneScale());
        FPaneScales.push_back(std::move(scale));
    }
}

qreal TStandaloneCalendar::PaneScale() const {
    // Both the calendar and the panes grow by this much, so the calendar keeps its share.
    const qreal ratio =
        std::min(static_cast<qreal>(FWindow.width()) / std::max(1, FStartSize.width()),
                 static_cast<qreal>(FWindow.height()) / std::max(1, FStartSize.height()));
    return std::max<qreal>(1, ratio);
}

namespace {

// ---- The ends of the years shown ----

// A month as a count of months from January of the year 0.
constexpr int MonthNumber(int year, int month) noexcept {
    return year * 12 + month - 1;
}
constexpr int kFirstMonth = MonthNumber(kFirstShownYear, 1);
constexpr int kLastMonth = MonthNumber(kLastShownYear, 12);

platform::TDateTime FirstShownDay() {
    return platform::TryEncodeCivilDate(kFirstShownYear, 1, 1).value_or(0);
}
platform::TDateTime LastShownDay() {
    return platform::TryEncodeCivilDate(kLastShownYear, 12, 31).value_or(0);
}

QString FirstMonthText() {
    return QStringLiteral("已是万年历的第一个月（公元%1年1月）").arg(kFirstShownYear);
}
QString LastMonthText() {
    return QStringLiteral("已是万年历的最后一个月（%1年12月）").arg(kLastShownYear);
}

// How long a note at the edge stays.
constexpr int kEdgeNoteMilliseconds = 4000;

// A note along the bottom of the calendar, over its status line, in the desktop's
// status-bar font and colours; it goes after a few seconds and follows the calendar's size
// meanwhile. A step that cannot happen is said here instead of doing nothing.
class TEdgeNote : public QLabel {
public:
    explicit TEdgeNote(QWidget& over) : QLabel(&over) {
        setObjectName(QStringLiteral("EdgeNote"));
        setAutoFillBackground(true);
        setFrameShape(QFrame::StyledPanel);
        setTextFormat(Qt::PlainText);
        setWordWrap(true);  // on more lines when the window is narrow, never cut
        FTimer.setSingleShot(true);
        connect(&FTimer, &QTimer::timeout, this, &QWidget::hide);
        over.installEventFilter(this);
        hide();
    }

    void Say(const QString& text) {
        // Taken each time, so a desktop theme changed meanwhile is followed.
        setFont(QApplication::font("QStatusBar"));
        setPalette(QApplication::palette("QStatusBar"));
        setIndent(fontMetrics().averageCharWidth());
        setText(text);
        Place();
        show();
        raise();
        FTimer.start(kEdgeNoteMilliseconds);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (watched == parent() && event->type() == QEvent::Resize && isVisible()) Place();
        return QLabel::eventFilter(watched, event);
    }

private:
    void Place() {
        const QWidget* over = parentWidget();
        const int height = std::min(heightForWidth(over->width()), over->height());
        setGeometry(0, over->height() - height, over->width(), height);
    }

    QTimer FTimer;
};

TEdgeNote* EdgeNoteOf(QWidget& over) {
    return dynamic_cast<TEdgeNote*>(
        over.findChild<QLabel*>(QStringLiteral("EdgeNote"), Qt::FindDirectChildrenOnly));
}

void SayAtEdge(QWidget& over, const QString& text) {
    TEdgeNote* note = EdgeNoteOf(over);
    if (note == nullptr) note = new TEdgeNote(over);
    note->Say(text);
}

// A step that happened takes back what the note said.
void QuietEdge(QWidget& over) {
    if (TEdgeNote* note = EdgeNoteOf(over)) note->hide();
}

}  // namespace

void TStandaloneCalendar::StepMonths(int count) {
    platform::TUpDown* months = UpDownOf(*FView->Calendar(), "FMonthUpDown");
    if (months == nullptr) return;
    for (int i = 0; i < std::abs(count); ++i) {
        const std::optional<platform::DateParts> shown =
            platform::TryDecodeCivilDate(FView->Calendar()->DateTime());
        if (!shown) return;
        const int month = MonthNumber(shown->year, shown->month) + (count > 0 ? 1 : -1);
        if (month < kFirstMonth || month > kLastMonth) {
            SayAtEdge(*FView, count > 0 ? LastMonthText() : FirstMonthText());
            return;
        }
        months->Press(count > 0 ? platform::TUpDownButton::Up : platform::TUpDownButton::Down);
    }
    QuietEdge(*FView);
}

void TStandaloneCalendar::StepYears(int count) {
    platform::TUpDown* years = UpDownOf(*FView->Calendar(), "FYearUpDown");
    if (years == nullptr) return;
    for (int i = 0; i < std::abs(count); ++i) {
        const std::optional<platform::DateParts> shown =
            platform::TryDecodeCivilDate(FView->Calendar()->DateTime());
        if (!shown) return;
        const int year = shown->year + (count > 0 ? 1 : -1);
        if (year < kFirstShownYear || year > kLastShownYear) {
            SayAtEdge(*FView,
                      count > 0
                          ? QStringLiteral("已是万年历的最后一年（%1年）").arg(kLastShownYear)
                          : QStringLiteral("已是万年历的第一年（公元%1年）").arg(kFirstShownYear));
            return;
        }
        years->Press(count > 0 ? platform::TUpDownButton::Up : platform::TUpDownButton::Down);
    }
    QuietEdge(*FView);
}

void TStandaloneCalendar::StepDays(int days) {
    chncal::TChnCalendar* calendar = FView->Calendar();
    // A picked day starts at 00:00, as a click on it would.
    const platform::TDateTime day = std::floor(calendar->DateTime()) + days;
    if (day < FirstShownDay() || day > LastShownDay()) {
        SayAtEdge(*FView, days > 0 ? LastMonthText() : FirstMonthText());
        return;
    }
    calendar->SetDateTime(day);
    QuietEdge(*FView);
}

void TStandaloneCalendar::GoToday() {
    chncal::TChnCalendar* calendar = FView->Calendar();
    calendar->SetDateTime(calendar->CurrentDateTime());
}

TGoToDateDialog* TStandaloneCalendar::OpenGoToDate() {
    auto* dialog = new TGoToDateDialog(&FWindow, [this](platform::TDateTime date) {
        chncal::TChnCalendar* calendar = FView->Calendar();
        calendar->SetDateTime(date);
        // The calendar refuses what it cannot show.
        return std::floor(calendar->DateTime()) == std::floor(date);
    });
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    dialog->setFont(QApplication::font("QDialog"));
    dialog->open();
    return dialog;
}

void TStandaloneCalendar::SaveSize() {
    FSettings.setValue(QString::fromLatin1(kSizeKey), FWindow.size());
}

bool TStandaloneCalendar::eventFilter(QObject* watched, QEvent* event) {
    if (watched == FViewObject && event->type() == QEvent::KeyPress) {
        const auto* key = static_cast<QKeyEvent*>(event);
        if (key->modifiers() == Qt::NoModifier || key->modifiers() == Qt::KeypadModifier) {
            const int days = key->key() == Qt::Key_Left    ? -1
                             : key->key() == Qt::Key_Right ? 1
                             : key->key() == Qt::Key_Up    ? -7
                             : key->key() == Qt::Key_Down  ? 7
                                                           : 0;
            if (days != 0) {
                StepDays(days);
                return true;
            }
        }
    } else if (watched == FViewportObject && event->type() == QEvent::Wheel) {
        const auto* wheel = static_cast<QWheelEvent*>(event);
        chncal::TChnCalendar* calendar = FView->Calendar();
        const QWidget* grid = calendar->findChild<QWidget*>(QStringLiteral("FGrid"));
        const QPointF at = FView->ToCalendar(wheel->position().toPoint());
        if (calendar->ShowTitle() && grid != nullptr && at.y() < grid->y()) {
            // Over the title: a notch away from the user goes back a month.
            FWheelRest += wheel->angleDelta().y();
            const int steps = FWheelRest / kWheelStep;
            FWheelRest -= steps * kWheelStep;
            if (steps != 0) StepMonths(-steps);
            return true;
        }
    } else if (watched == &FWindow && event->type() == QEvent::Resize) {
        if (FWindow.isVisible()) SaveSize();
        for (const auto& scale : FPaneScales) scale(PaneScale());
    }
    return QObject::eventFilter(watched, event);
}
