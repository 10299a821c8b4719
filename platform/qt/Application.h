// The application object and the window class of the programs: the first window created
// becomes the main window, running shows it and dispatches events until the main window closes,
// and the application owns its windows until it ends.
#pragma once

#include <QMainWindow>
#include <QObject>
#include <QString>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

#include "platform/qt/Colors.h"

class QCloseEvent;
class QTranslator;

namespace platform {

// What happens to a window after its close handler: stay open, hide, or minimise.
enum class TCloseAction { caNone, caHide, caMinimize };

// A top-level window laid out in pixels. Child controls go on Client(), whose origin is the
// window's client area below the menu bar.
class TForm : public QMainWindow {
    Q_OBJECT
public:
    explicit TForm(QWidget* parent = nullptr);

    // The area child controls are placed on; never null.
    QWidget* Client() const { return FClient; }

    // Places the window at (left, top) on the screen with the given outer size as designed:
    // frame, caption and (when the window has a menu bar) menu included. The client area gets
    // what a classic desktop frame leaves of it. Call after the menu bar is filled.
    void SetBounds(int left, int top, int outerWidth, int outerHeight);
    // The client area's background colour.
    void SetColor(TColor color);

    // Asks the window to close, exactly as the close box does; its close handler runs.
    void Close() { close(); }

protected:
    // The close handler: runs for every close request; `action` arrives as caHide.
    virtual void FormClose(QObject* sender, TCloseAction& action);
    void closeEvent(QCloseEvent* event) override;

private:
    QWidget* FClient;
};

// Frame of the design-time desktop at 96 dpi: what the outer size holds besides the client area.
inline constexpr int kDesignFrameWidth = 4;  // each side
inline constexpr int kDesignCaptionHeight = 19;
inline constexpr int kDesignMenuHeight = 20;

// The program's application object. Wraps the running QApplication (create that first); there
// is at most one at a time, reachable through Application().
class TApplication : public QObject {
    Q_OBJECT
public:
    // Becomes Application(); from now on only closing the main window ends the event loop. On a
    // Chinese desktop Qt's own texts (dialog buttons and the like) turn Chinese until it ends.
    TApplication();
    // Destroys the windows still owned and restores the QApplication's own quit rule.
    ~TApplication() override;
    TApplication(const TApplication&) = delete;
    TApplication& operator=(const TApplication&) = delete;

    // Creates a window of class T from the arguments, stores it in `reference` and keeps it
    // until the application ends (then `reference` is set back to null). The first window
    // created becomes the main window. Windows start hidden.
    template <class T, class... Args>
    T* CreateForm(T*& reference, Args&&... args) {
        auto form = std::make_unique<T>(std::forward<Args>(args)...);
        T* raw = form.get();
        reference = raw;
        Adopt(std::move(form), [&reference] { reference = nullptr; });
        return raw;
    }

    // The first window created; null before that and after the windows are destroyed.
    TForm* MainForm() const { return FMainForm; }

    // Shows the main window and dispatches events until Terminate; then destroys every window.
    // Returns at once (after showing) when Terminate came first. Returns 0.
    int Run();
    // Ends the event loop once control gets back to it; the caller's code runs to its end.
    void Terminate();
    // True once Terminate was called.
    bool Terminated() const { return FTerminated; }

private:
    void Adopt(std::unique_ptr<TForm> form, std::function<void()> forget);
    void DestroyForms();

    struct Owned {
        std::unique_ptr<TForm> form;
        std::function<void()> forget;
    };
    std::vector<Owned> FForms;
    std::unique_ptr<QTranslator> FQtTranslation;
    TForm* FMainForm = nullptr;
    bool FTerminated = false;
    bool FRunning = false;
    bool FQuitOnLastWindowClosed = true;
};

// The application object in existence, or null.
TApplication* Application();

// Tells the user something they may need to copy (an address, say): `text` in a message box
// over `owner` whose text can be selected, with a "确定" button (the text is Chinese whatever the
// desktop's language), returning once the user has dismissed it. Windows take it as a value so
// tests can record the message instead of waiting for a click.
using MessageShower = std::function<void(QWidget* owner, const QString& text)>;
void ShowCopyableMessage(QWidget* owner, const QString& text);

}  // namespace platform
