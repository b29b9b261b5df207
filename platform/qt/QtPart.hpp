#pragma once

#include <QApplication>
#include <QFont>
#include <QFontMetrics>
#include <QPalette>
#include <QVariant>
#include <QWidget>
#include <optional>
#include <string_view>
#include <utility>

#include "platform/NativeControl.hpp"
#include "platform/TAccessibleRole.hpp"
#include "platform/qt/QtStyling.hpp"
#include "platform/qt/RoleAccessible.hpp"

namespace tueftelmond {

// A native part that is a Qt widget: what every part does alike. A child widget belongs to its
// part, which the layer frees before the part's parent; Qt only draws it inside its parent.
template <class Widget, class Interface>
class QtPart : public Widget, public Interface {
public:
    template <class... Arguments>
    explicit QtPart(Arguments&&... arguments) : Widget(std::forward<Arguments>(arguments)...) {}

    void SetName(std::string_view name) override { this->setObjectName(ToQString(name)); }
    void SetBounds(const TRect& bounds) override {
        this->setGeometry(bounds.left, bounds.top, bounds.width, bounds.height);
    }
    void SetFont(const TFont& font) override {
        QFont qtFont(ToQString(font.name));
        qtFont.setPixelSize(font.height);
        qtFont.setBold(font.style == TFontStyle::Bold);
        this->setFont(qtFont);
    }
    // A part in the colours it inherits keeps the palette it inherits, disabled look included:
    // Qt's style caches what it draws by the palette's identity, which each palette set on a
    // widget has anew, so every box's parts would leave more of the same in the cache.
    void SetColours(TColor::Rgb text, std::optional<TColor::Rgb> background) override {
        this->setAutoFillBackground(background.has_value());
        const QWidget* parent = this->isWindow() ? nullptr : this->parentWidget();
        if (Shows(parent == nullptr ? QApplication::palette(this) : parent->palette(), text,
                  background)) {
            this->setPalette(QPalette());
            return;
        }
        QPalette palette = this->palette();
        for (const QPalette::ColorRole role :
             {QPalette::WindowText, QPalette::Text, QPalette::ButtonText}) {
            palette.setColor(role, ToQColor(text));
        }
        if (background) palette.setColor(QPalette::Window, ToQColor(*background));
        this->setPalette(palette);
    }
    void SetVisible(bool visible) override { this->setVisible(visible); }
    void SetEnabled(bool enabled) override { this->setEnabled(enabled); }
    void SetToolTip(std::string_view text) override { this->setToolTip(ToQString(text)); }
    void SetAccessible(TAccessibleRole role, std::string_view name,
                       std::string_view description) override {
        this->setProperty(RoleAccessible::kRoleProperty, static_cast<int>(role));
        this->setAccessibleName(ToQString(name));
        this->setAccessibleDescription(ToQString(description));
    }

    // The widget its window gives the keyboard to whenever the window is active: a box opened
    // over the window leaves it so.
    bool HasFocus() const override { return this->window()->focusWidget() == this; }
    bool CanFocus() const override {
        return this->isEnabled() && this->isVisibleTo(this->window());
    }
    // Not as Tab moves it: a field would select its text, which the layer decides on.
    void SetFocus() override { this->setFocus(Qt::OtherFocusReason); }

    int TextWidth(std::string_view text) const override {
        return this->fontMetrics().horizontalAdvance(ToQString(text));
    }
};

}  // namespace tueftelmond
