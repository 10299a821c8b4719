#include "platform/qt/PopupMenu.h"

#include <QAction>
#include <QMenu>

namespace platform {

TMenuItem::TMenuItem(TPopupMenu* owner, TMenuItem* parent, QMenu* menu)
    : owner_(owner), parent_(parent), ownMenu_(menu) {
    if (parent_ == nullptr) return;  // the root is the pop-up itself and has no action
    action_ = std::make_unique<QAction>();
    QObject::connect(action_.get(), &QAction::triggered, action_.get(), [this] { Click(); });
}

TMenuItem::~TMenuItem() = default;

void TMenuItem::SetCaption(const QString& caption) {
    caption_ = caption;
    UpdateText();
}

void TMenuItem::SetName(const QString& name) {
    name_ = name;
    if (action_) action_->setObjectName(name);
    if (subMenu_) subMenu_->setObjectName(name);
}

void TMenuItem::SetDefault(bool on) {
    default_ = on;
    if (!action_) return;
    QFont font = action_->font();
    font.setBold(on);
    action_->setFont(font);
}

void TMenuItem::UpdateText() {
    if (!action_) return;
    action_->setSeparator(IsSeparator());
    // A separator is a line only: styles draw a separator's text beside its line.
    QString text = IsSeparator() ? QString() : caption_;
    // Without automatic access keys, '&' is shown as itself rather than marking a key.
    if (!owner_->autoHotkeys_) text.replace(QLatin1Char('&'), QStringLiteral("&&"));
    action_->setText(text);
    if (subMenu_) subMenu_->setTitle(text);
}

TMenuItem* TMenuItem::Add(const QString& caption, const QString& name, int tag,
                          TClickEvent onClick) {
    QMenu* target = ownMenu_;
    if (target == nullptr) {
        // The first child turns this item into a submenu.
        subMenu_ = std::make_unique<QMenu>();
        subMenu_->setObjectName(name_);
        subMenu_->setTitle(action_->text());
        action_->setMenu(subMenu_.get());
        ownMenu_ = subMenu_.get();
        target = ownMenu_;
    }
    auto item = std::unique_ptr<TMenuItem>(new TMenuItem(owner_, this, nullptr));
    item->caption_ = caption;
    item->tag_ = tag;
    item->onClick_ = std::move(onClick);
    item->SetName(name);
    item->UpdateText();
    target->addAction(item->action_.get());
    children_.push_back(std::move(item));
    return children_.back().get();
}

TMenuItem* TMenuItem::Item(int index) const noexcept {
    if (index < 0 || index >= Count()) return nullptr;
    return children_[static_cast<std::size_t>(index)].get();
}

void TMenuItem::Clear() {
    // Destroying an action takes it out of the menus that show it.
    children_.clear();
}

TMenuItem* TMenuItem::Find(const QString& name) {
    if (parent_ != nullptr && name_ == name) return this;
    for (const auto& child : children_) {
        if (TMenuItem* found = child->Find(name)) return found;
    }
    return nullptr;
}

std::vector<TMenuItem*> TMenuItem::FindAll(const QString& name) {
    std::vector<TMenuItem*> found;
    FindInto(name, found);
    return found;
}

void TMenuItem::FindInto(const QString& name, std::vector<TMenuItem*>& found) {
    if (parent_ != nullptr && name_ == name) found.push_back(this);
    for (const auto& child : children_) child->FindInto(name, found);
}

void TMenuItem::Click() {
    if (!onClick_) return;
    // A copy: the handler may clear the menu, destroying this item, while it runs.
    const TClickEvent handler = onClick_;
    handler(*this);
}

TPopupMenu::TPopupMenu() : menu_(std::make_unique<QMenu>()) {
    root_ = std::unique_ptr<TMenuItem>(new TMenuItem(this, nullptr, menu_.get()));
}

TPopupMenu::~TPopupMenu() = default;

TMenuItem* TPopupMenu::Add(const QString& caption, const QString& name, int tag,
                           TMenuItem::TClickEvent onClick) {
    return root_->Add(caption, name, tag, std::move(onClick));
}

void TPopupMenu::Clear() {
    root_->Clear();
}

void TPopupMenu::SetAutoHotkeys(bool on) {
    autoHotkeys_ = on;
    // Re-show every caption under the new rule.
    std::vector<TMenuItem*> pending{root_.get()};
    while (!pending.empty()) {
        TMenuItem* item = pending.back();
        pending.pop_back();
        item->UpdateText();
        for (const auto& child : item->children_) pending.push_back(child.get());
    }
}

void TPopupMenu::Popup(const QPoint& globalPos) {
    if (Count() == 0) return;
    menu_->popup(globalPos);
}

}  // namespace platform
