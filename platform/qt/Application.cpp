#include "platform/qt/Application.h"

#include <QApplication>
#include <QCloseEvent>
#include <QLayout>
#include <QMenuBar>
#include <QMessageBox>
#include <QPalette>
#include <QPushButton>
#include <QTranslator>

#include "platform/qt/Translations.h"

namespace platform {

namespace {
TApplication* gApplication = nullptr;
}  // namespace

TForm::TForm(QWidget* parent) : QMainWindow(parent), FClient(new QWidget(this)) {
    FClient->setObjectName("client");
    setCentralWidget(FClient);
}

void TForm::SetBounds(int left, int top, int outerWidth, int outerHeight) {
    const int clientWidth = outerWidth - 2 * kDesignFrameWidth;
    int clientHeight = outerHeight - 2 * kDesignFrameWidth - kDesignCaptionHeight;
    int menuHeight = 0;
    if (auto* bar = qobject_cast<QMenuBar*>(menuWidget())) {
        clientHeight -= kDesignMenuHeight;
        menuHeight = bar->sizeHint().height();
    }
    move(left, top);
    resize(qMax(clientWidth, 1), qMax(clientHeight, 1) + menuHeight);
    // Place the client area now, so the layout holds before the window is first shown.
    if (layout() != nullptr) layout()->activate();
}

void TForm::SetColor(TColor color) {
    QPalette palette = FClient->palette();
    palette.setColor(QPalette::Window, ToQColor(color));
    FClient->setPalette(palette);
    FClient->setAutoFillBackground(true);
}

void TForm::FormClose(QObject*, TCloseAction&) {}

void TForm::closeEvent(QCloseEvent* event) {
    TCloseAction action = TCloseAction::caHide;
    FormClose(this, action);
    if (action == TCloseAction::caNone) {
        event->ignore();
        return;
    }
    TApplication* application = Application();
    if (application != nullptr && application->MainForm() == this) {
        // Closing the main window ends the program, whatever the handler chose.
        application->Terminate();
        event->accept();
        return;
    }
    if (action == TCloseAction::caMinimize) {
        event->ignore();
        showMinimized();
        return;
    }
    event->accept();
}

TApplication::TApplication() : FQtTranslation(InstallQtTranslation()) {
    gApplication = this;
    // Only the main window decides when the program ends; a hidden window never keeps it alive.
    FQuitOnLastWindowClosed = QApplication::quitOnLastWindowClosed();
    QApplication::setQuitOnLastWindowClosed(false);
}

TApplication::~TApplication() {
    DestroyForms();
    QApplication::setQuitOnLastWindowClosed(FQuitOnLastWindowClosed);
    if (gApplication == this) gApplication = nullptr;
}

void TApplication::Adopt(std::unique_ptr<TForm> form, std::function<void()> forget) {
    if (FMainForm == nullptr) FMainForm = form.get();
    FForms.push_back({std::move(form), std::move(forget)});
}

void TApplication::DestroyForms() {
    // The windows go in reverse order of creation, the main window last.
    while (!FForms.empty()) {
        Owned owned = std::move(FForms.back());
        FForms.pop_back();
        if (owned.form.get() == FMainForm) FMainForm = nullptr;
        // The program-wide pointer is cleared first, so nothing reaches a window being destroyed.
        if (owned.forget) owned.forget();
        owned.form.reset();
    }
    FMainForm = nullptr;
}

int TApplication::Run() {
    if (FMainForm != nullptr) FMainForm->show();
    if (!FTerminated) {
        FRunning = true;
        QApplication::exec();
        FRunning = false;
    }
    DestroyForms();
    return 0;
}

void TApplication::Terminate() {
    FTerminated = true;
    // exit(), not quit(): quit() would first close every window, running their close handlers
    // a second time. exit() only leaves the loop once the current handler has returned.
    if (FRunning) QApplication::exit(0);
}

TApplication* Application() {
    return gApplication;
}

void ShowCopyableMessage(QWidget* owner, const QString& text) {
    QMessageBox box(QMessageBox::Information,
                    owner != nullptr ? owner->windowTitle() : QApplication::applicationName(), text,
                    QMessageBox::Ok, owner);
    box.setTextFormat(Qt::PlainText);
    box.setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    // Said in the message's own language, with or without Qt's translations installed.
    box.button(QMessageBox::Ok)->setText(QStringLiteral("确定"));
    box.exec();
}

}  // namespace platform
