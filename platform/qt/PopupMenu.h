// Pop-up menus built from items that carry a caption, a name, an integer tag, a default flag and a
// click handler; an item with children is a submenu.
#pragma once

#include <QPoint>
#include <QString>
#include <functional>
#include <memory>
#include <vector>

class QAction;
class QMenu;

namespace platform {

class TPopupMenu;

class TMenuItem {
public:
    // Runs when the item is chosen; receives the chosen item.
    using TClickEvent = std::function<void(TMenuItem& item)>;

    TMenuItem(const TMenuItem&) = delete;
    TMenuItem& operator=(const TMenuItem&) = delete;
    ~TMenuItem();

    // Text shown; the caption "-" makes the item a separator line.
    QString Caption() const { return caption_; }
    void SetCaption(const QString& caption);
    bool IsSeparator() const { return caption_ == QStringLiteral("-"); }

    // Name of the item (also the object name of its action); need not be unique.
    QString Name() const { return name_; }
    void SetName(const QString& name);

    int Tag() const noexcept { return tag_; }
    void SetTag(int tag) noexcept { tag_ = tag; }

    // The default item of its menu, shown in bold.
    bool Default() const noexcept { return default_; }
    void SetDefault(bool on);

    void SetOnClick(TClickEvent handler) { onClick_ = std::move(handler); }

    // Appends a child, turning this item into a submenu; returns the new item (owned here).
    TMenuItem* Add(const QString& caption, const QString& name, int tag = 0,
                   TClickEvent onClick = {});
    // Number of children, child `index` (nullptr outside 0..Count()-1), removal of all children.
    int Count() const noexcept { return static_cast<int>(children_.size()); }
    TMenuItem* Item(int index) const noexcept;
    void Clear();
    // The item this one hangs in; nullptr for the root of a menu.
    TMenuItem* Parent() const noexcept { return parent_; }

    // First item named `name` in this item's subtree, depth first, this item included; nullptr
    // when there is none.
    TMenuItem* Find(const QString& name);
    // Every item named `name` in this item's subtree, depth first.
    std::vector<TMenuItem*> FindAll(const QString& name);

    // Chooses the item as the user would: runs its click handler (nothing for a submenu or a
    // separator without one).
    void Click();

    // The action shown for this item, and the menu of its children (nullptr while it has none).
    QAction* Action() const noexcept { return action_.get(); }
    QMenu* SubMenu() const noexcept { return subMenu_.get(); }

private:
    friend class TPopupMenu;
    TMenuItem(TPopupMenu* owner, TMenuItem* parent, QMenu* menu);
    void UpdateText();
    void FindInto(const QString& name, std::vector<TMenuItem*>& found);

    TPopupMenu* owner_;
    TMenuItem* parent_;
    QMenu* ownMenu_;  // menu that shows this item's children (the root's is the pop-up itself)
    QString caption_;
    QString name_;
    int tag_ = 0;
    bool default_ = false;
    TClickEvent onClick_;
    std::unique_ptr<QAction> action_;  // nullptr for the root
    std::unique_ptr<QMenu> subMenu_;   // created with the first child
    std::vector<std::unique_ptr<TMenuItem>> children_;
};

class TPopupMenu {
public:
    // An empty menu with automatic access keys on ('&' in a caption marks its access key).
    TPopupMenu();
    TPopupMenu(const TPopupMenu&) = delete;
    TPopupMenu& operator=(const TPopupMenu&) = delete;
    ~TPopupMenu();

    // The invisible root item whose children are the menu's top-level entries.
    TMenuItem& Items() noexcept { return *root_; }
    // Shorthands for the root: append a top-level item, count, clear, find by name.
    TMenuItem* Add(const QString& caption, const QString& name, int tag = 0,
                   TMenuItem::TClickEvent onClick = {});
    int Count() const noexcept { return root_->Count(); }
    void Clear();
    TMenuItem* FindItem(const QString& name) { return root_->Find(name); }

    // With automatic access keys off, captions are shown literally ('&' is an ordinary character).
    bool AutoHotkeys() const noexcept { return autoHotkeys_; }
    void SetAutoHotkeys(bool on);

    // Shows the menu at `globalPos` (screen coordinates) and returns at once; the chosen item's
    // handler runs later from the event loop. Does nothing for an empty menu.
    void Popup(const QPoint& globalPos);
    // The menu widget, for showing state and tests.
    QMenu* Menu() const noexcept { return menu_.get(); }

private:
    friend class TMenuItem;
    std::unique_ptr<QMenu> menu_;
    std::unique_ptr<TMenuItem> root_;
    bool autoHotkeys_ = true;
};

}  // namespace platform
