#pragma once

#include <QLabel>

#include "platform/qt/QtPart.hpp"

namespace tueftelmond {

// Static text at the top left, as it is given, never as markup; or, with no text, a picture.
class QtLabel : public QtPart<QLabel, NativeControl> {
public:
    explicit QtLabel(QWidget* parent) : QtPart(parent) {
        setFocusPolicy(Qt::NoFocus);
        setTextFormat(Qt::PlainText);
        setAlignment(Qt::AlignLeft | Qt::AlignTop);
    }

    void SetText(std::string_view text) override { setText(ToQString(text)); }
    // Its buddy, which Qt's accessibility reports the label as the label of.
    void SetLabelled(NativeControl& labelled) override {
        setBuddy(&dynamic_cast<QWidget&>(labelled));
    }
};

}  // namespace tueftelmond
