#pragma once

#include <QApplication>
#include <QImage>
#include <QPalette>
#include <QWidget>

#include "framework/Window.h"

// What a window really shows, for the tests whose faults would be in the showing.
namespace testsupport {

// The area that the window's controls are laid out in, and the window around it.
QWidget* FaceOf(const framework::Window& window);
inline QWidget* TopLevelOf(const framework::Window& window) { return FaceOf(window)->window(); }

// A part of the face, given in the layout's coordinates, as rendered in device pixels.
QImage Rendered(const framework::Window& window, const QRect& area);

// The contrast ratio of two colours as the accessibility guidelines (WCAG) reckon it, 1 to 21.
double Contrast(QColor a, QColor b);

// What is drawn on a plain ground, the ground being the picture's commonest colour.
struct Ink {
    QRect bounds;
    QColor strongest;
    double contrast = 1;
};
Ink InkOf(const QImage& picture);

// The desktop's colour scheme, while this lives.
class ColourScheme {
public:
    explicit ColourScheme(QColor windowBackground) { QApplication::setPalette(QPalette(windowBackground)); }
    ~ColourScheme() { QApplication::setPalette(before_); }

private:
    QPalette before_ = QApplication::palette();
};

} // namespace testsupport
