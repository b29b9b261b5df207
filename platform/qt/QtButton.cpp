#include "platform/qt/QtButton.hpp"

#include <QIcon>

#include "platform/Accelerator.hpp"
#include "platform/TBitBtn.hpp"
#include "platform/qt/DropEarlyAccessible.hpp"
#include "platform/qt/GlyphIconEngine.hpp"

namespace tueftelmond {

QtButton::QtButton(QWidget* parent) : QtPart(parent) {
    setFocusPolicy(Qt::StrongFocus);
    setAutoDefault(false);
    setIconSize(QSize(TBitBtn::kGlyphSize, TBitBtn::kGlyphSize));
    DropEarlyAccessible(this);
    connect(this, &QPushButton::clicked, this, [this] {
        if (onPress_) onPress_();
    });
}

// Qt would make the marked letter a shortcut of its own, pressed with Alt. The letter stays
// underlined, and screen readers hear Alt and the letter as the button's key.
void QtButton::SetText(std::string_view text) {
    setText(ToQString(text));
    setShortcut(QKeySequence());
    const char accelerator = AcceleratorOf(text);
    accelerator_ = accelerator == 0 ? QKeySequence() : QKeySequence(Qt::ALT | Qt::Key(accelerator));
}

void QtButton::SetGlyph(const Glyph* glyph, TColor::Rgb colour) {
    setIcon(glyph == nullptr ? QIcon() : QIcon(new GlyphIconEngine(*glyph, colour)));
}

}  // namespace tueftelmond
