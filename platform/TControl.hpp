#pragma once

#include <QWidget>

#include "platform/TFont.hpp"

namespace tueftelmond {

// What every control of a form offers on top of its Qt widget: a place in its parent given in
// device-independent pixels, and a font. The parent owns the control.
template <class QtWidget>
class TControl : public QtWidget {
public:
    explicit TControl(QWidget* parent) : QtWidget(parent) {}

    void SetBounds(int left, int top, int width, int height) {
        this->setGeometry(left, top, width, height);
    }
    void SetFont(const TFont& font) { font.ApplyTo(*this); }
    // The component's name, by which tests and accessibility tools can find it.
    void SetName(const QString& name) { this->setObjectName(name); }
};

// Creates a named control in its place; the parent owns it.
template <class Control>
Control* CreateControl(QWidget* parent, const QString& name, int left, int top, int width,
                       int height) {
    auto* control = new Control(parent);
    control->SetName(name);
    control->SetBounds(left, top, width, height);
    return control;
}

}  // namespace tueftelmond
