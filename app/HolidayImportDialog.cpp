#include "app/HolidayImportDialog.h"

#include <QDialogButtonBox>
#include <QDir>
#include <QEvent>
#include <QFile>
#include <QFileDialog>
#include <QFontMetrics>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTimer>
#include <QTreeWidget>
#include <QVBoxLayout>
#include <algorithm>
#include <map>

#include "platform/qt/Colors.h"

namespace hol = ChnCalendarUse::holidays;

namespace {

constexpr int kReadAfterMilliseconds = 300;

QString Text(const std::string& utf8) {
    return QString::fromStdString(utf8);
}

const char* const kWeekdays[7] = {"日", "一", "二", "三", "四", "五", "六"};

// "5日（周五）" of a day, or "5日（周五）至13日（周六）" of a run within one month.
QString DaysText(std::int64_t first, std::int64_t last) {
    const cncal::CivilDate a = cncal::CivilFromJulianDay(first);
    const cncal::CivilDate b = cncal::CivilFromJulianDay(last);
    const auto one = [](const cncal::CivilDate& d, bool month) {
        return (month ? QStringLiteral("%1月").arg(d.month) : QString()) +
               QStringLiteral("%1日（周%2）")
                   .arg(d.day)
                   .arg(QString::fromUtf8(kWeekdays[cncal::CivilWeekday(d)]));
    };
    if (first == last) return one(a, false);
    return one(a, false) + QStringLiteral("至") + one(b, b.month != a.month);
}

}  // namespace

THolidayImportDialog::THolidayImportDialog(QWidget* parent, std::string file, hol::Schedule base,
                                           std::function<void(const hol::ImportResult&)> saved)
    : QDialog(parent), FFile(std::move(file)), FBase(std::move(base)), FSaved(std::move(saved)) {
    setObjectName(QStringLiteral("HolidayImportDialog"));
    setWindowTitle(QStringLiteral("导入放假通知"));
    ChooseFile = [](QWidget* owner) {
        return QFileDialog::getOpenFileName(
            owner, QStringLiteral("打开放假通知"), QDir::homePath(),
            QStringLiteral("通知（*.html *.htm *.txt *.json）;;所有文件（*）"));
    };

    Hint = new QLabel(QStringLiteral("把国务院办公厅关于某年部分节假日安排的通知全文粘贴到这里，"
                                     "或打开存下的网页、文本或 JSON 文件："),
                      this);
    Hint->setObjectName(QStringLiteral("Hint"));
    Hint->setWordWrap(true);
    NoticeEdit = new QPlainTextEdit(this);
    NoticeEdit->setObjectName(QStringLiteral("NoticeEdit"));
    NoticeEdit->setPlaceholderText(
        QStringLiteral("国务院办公厅关于2027年部分节假日安排的通知\n"
                       "……\n一、元旦：1月1日（周五）至3日（周日）放假，共3天。\n……"));
    OpenButton = new QPushButton(QStringLiteral("打开文件…"), this);
    OpenButton->setObjectName(QStringLiteral("OpenButton"));
    Status = new QLabel(this);
    Status->setObjectName(QStringLiteral("Status"));
    Status->setWordWrap(true);
    Status->setTextFormat(Qt::PlainText);
    DaysList = new QTreeWidget(this);
    DaysList->setObjectName(QStringLiteral("DaysList"));
    DaysList->setColumnCount(2);
    DaysList->setHeaderLabels({QStringLiteral("日期"), QStringLiteral("安排")});
    DaysList->setRootIsDecorated(false);
    DaysList->setSelectionMode(QAbstractItemView::NoSelection);
    DaysList->setFocusPolicy(Qt::NoFocus);
    DaysList->header()->setSectionResizeMode(0, QHeaderView::ResizeToContents);
    DaysList->header()->setStretchLastSection(true);
    Target = new QLabel(this);
    Target->setObjectName(QStringLiteral("Target"));
    Target->setWordWrap(true);
    Target->setTextFormat(Qt::PlainText);
    Target->setTextInteractionFlags(Qt::TextSelectableByMouse);
    Buttons = new QDialogButtonBox(QDialogButtonBox::Save | QDialogButtonBox::Cancel, this);
    Buttons->setObjectName(QStringLiteral("Buttons"));
    Buttons->button(QDialogButtonBox::Save)->setText(QStringLiteral("保存"));
    Buttons->button(QDialogButtonBox::Cancel)->setText(QStringLiteral("取消"));
    Buttons->button(QDialogButtonBox::Save)->setEnabled(false);
    connect(Buttons, &QDialogButtonBox::accepted, this, &THolidayImportDialog::accept);
    connect(Buttons, &QDialogButtonBox::rejected, this, &THolidayImportDialog::reject);

    FTimer = new QTimer(this);
    FTimer->setSingleShot(true);
    FTimer->setInterval(kReadAfterMilliseconds);
    connect(FTimer, &QTimer::timeout, this, [this] { Reread(); });
    connect(NoticeEdit, &QPlainTextEdit::textChanged, FTimer, qOverload<>(&QTimer::start));
    connect(OpenButton, &QPushButton::clicked, this, [this] {
        const QString path = ChooseFile ? ChooseFile(this) : QString();
        if (!path.isEmpty()) OpenFile(path);
    });

    auto* top = new QHBoxLayout;
    top->addWidget(Hint, 1);
    top->addWidget(OpenButton, 0, Qt::AlignBottom);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(top);
    layout->addWidget(NoticeEdit, 2);
    layout->addWidget(Status);
    layout->addWidget(DaysList, 3);
    layout->addWidget(Target);
    layout->addWidget(Buttons);

    // Room for a notice's lines and for a month's longest run of days.
    const QFontMetrics metrics(font());
    resize(metrics.horizontalAdvance(
               QStringLiteral("二、春节：2月5日（农历除夕、周五）至13日（农历正月初八、周六）")) +
               80,
           metrics.lineSpacing() * 40);
    Reread();
}

QString THolidayImportDialog::Shown(const QString& text) const {
    return FShown ? FShown(text) : text;
}

void THolidayImportDialog::ShowTextsWith(std::function<QString(const QString&)> shown) {
    FShown = std::move(shown);
    setWindowTitle(Shown(windowTitle()));
    Hint->setText(Shown(Hint->text()));
    OpenButton->setText(Shown(OpenButton->text()));
    DaysList->setHeaderLabels({Shown(QStringLiteral("日期")), Shown(QStringLiteral("安排"))});
    for (QAbstractButton* button : Buttons->buttons()) button->setText(Shown(button->text()));
    Reread();
}

void THolidayImportDialog::changeEvent(QEvent* event) {
    QDialog::changeEvent(event);
    if (event->type() == QEvent::PaletteChange) Say(Status->text(), FProblem);
}

void THolidayImportDialog::Say(const QString& text, bool problem) {
    FProblem = problem;
    Status->setText(text);
    QPalette palette = Status->palette();
    palette.setColor(QPalette::WindowText,
                     problem ? platform::ReadableOn(QColor(0xC0, 0x00, 0x00),
                                                    {this->palette().color(QPalette::Window)})
                             : this->palette().color(QPalette::WindowText));
    Status->setPalette(palette);
}

void THolidayImportDialog::Reread() {
    FTimer->stop();
    Read(NoticeEdit->toPlainText().toStdString());
}

bool THolidayImportDialog::OpenFile(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        Say(Shown(QStringLiteral("无法打开“%1”：%2")).arg(path, file.errorString()), true);
        return false;
    }
    const QByteArray bytes = file.read(static_cast<qint64>(hol::kMaxNoticeBytes) + 1);
    // The words of the page or text, decoded, as the reader reads them.
    hol::NoticeRefusal why;
    const std::optional<std::string> text = hol::NoticeText(
        std::string_view(bytes.constData(), static_cast<std::size_t>(bytes.size())), &why);
    if (!text) {
        Say(Shown(QStringLiteral("无法读取“%1”：%2")).arg(path, Text(why.reasonZh)), true);
        return false;
    }
    NoticeEdit->setPlainText(Text(*text));
    Reread();
    return FReading.ok();
}

void THolidayImportDialog::Read(const std::string& bytes) {
    const bool empty = QString::fromStdString(bytes).trimmed().isEmpty();
    FReading = empty ? hol::NoticeReading{} : hol::ReadNotice(bytes, &FBase);
    Buttons->button(QDialogButtonBox::Save)->setEnabled(!empty && FReading.ok());
    Target->setText(Shown(QStringLiteral("保存到：%1")).arg(Text(FFile)));
    if (empty) {
        FReading.refusal = hol::NoticeRefusal{};
        Say(Shown(QStringLiteral("尚未读入通知。")), false);
    } else if (!FReading.ok()) {
        Say(Shown(Text(hol::FormatRefusalZh(*FReading.refusal))), true);
    } else {
        int off = 0, work = 0;
        for (const hol::DayEntry& entry : FReading.block.days) {
            const int days = static_cast<int>(entry.lastDay - entry.firstDay + 1);
            if (entry.kind == hol::DayKind::Off) off += days;
            if (entry.kind == hol::DayKind::Work) work += days;
        }
        QString line = (FReading.block.amend ? QStringLiteral("调整%1年的安排：%2")
                                             : QStringLiteral("%1年的安排：%2"))
                           .arg(FReading.block.year)
                           .arg(Text(FReading.block.notice));
        line = Shown(line + QStringLiteral("。放假%1天，补班%2天。").arg(off).arg(work));
        for (const std::string& note : FReading.notes) {
            if (note.find("与周末连休") != std::string::npos)
                line += Shown(QStringLiteral(
                    "这类文件不列出只以“与周末连休”并入假期的周末，这些周末不标为休。"));
            else if (note.find("Read without the schedule") != std::string::npos)
                line += Shown(QStringLiteral(
                    "未对照原有安排：旧通知给出而本通知不再给出的日子不会恢复为平常日。"));
        }
        Say(line, false);
    }
    ShowDays();
}

// The days month by month: "2027年2月", then "5日（周五）至13日（周六）  休  春节（共9天）".
void THolidayImportDialog::ShowDays() {
    DaysList->clear();
    if (!FReading.ok()) return;
    std::map<std::pair<int, int>, std::vector<const hol::DayEntry*>> months;
    for (const hol::DayEntry& entry : FReading.block.days) {
        // A run across the end of a month is shown in the month it begins in.
        const cncal::CivilDate first = cncal::CivilFromJulianDay(entry.firstDay);
        months[{first.year, first.month}].push_back(&entry);
    }
    for (auto& [month, entries] : months) {
        std::sort(entries.begin(), entries.end(),
                  [](const hol::DayEntry* a, const hol::DayEntry* b) {
                      return a->firstDay < b->firstDay;
                  });
        auto* top = new QTreeWidgetItem(
            DaysList, {Shown(QStringLiteral("%1年%2月")).arg(month.first).arg(month.second)});
        QFont bold = top->font(0);
        bold.setBold(true);
        top->setFont(0, bold);
        top->setFirstColumnSpanned(true);
        for (const hol::DayEntry* entry : entries) {
            const int days = static_cast<int>(entry->lastDay - entry->firstDay + 1);
            QString what;
            switch (entry->kind) {
                case hol::DayKind::Off:
                case hol::DayKind::Statutory:  // not given by a reading
                    what = QStringLiteral("休  %1假期，共%2天").arg(Text(entry->holiday)).arg(days);
                    break;
                case hol::DayKind::Work:
                    what = QStringLiteral("班  补班（%1调休）").arg(Text(entry->holiday));
                    break;
                case hol::DayKind::None:
                    what = QStringLiteral("恢复为平常日");
                    break;
            }
            what = Shown(what);  // the holiday's name too
            new QTreeWidgetItem(top, {Shown(DaysText(entry->firstDay, entry->lastDay)), what});
        }
    }
    DaysList->expandAll();
}

void THolidayImportDialog::accept() {
    Reread();
    if (!FReading.ok()) return;
    const hol::ImportResult result = hol::ImportIntoFile(FFile, FReading);
    if (result.error) {
        Say(Shown(QStringLiteral("未能保存：%1")).arg(Text(*result.error)), true);
        return;
    }
    if (FSaved) FSaved(result);
    QDialog::accept();
}
