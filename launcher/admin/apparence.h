#pragma once
// What the teacher's forms share of their look: the fonts and colours they
// are designed with, the small pictures they click, and the border that a
// label-button shows while the mouse is over it.
#include "platform/appearance.h"
#include "platform/controls.h"
#include "platform/surface.h"

#include <QImage>
#include <QString>
#include <initializer_list>

namespace vantelo::admin {

inline const QString kArial = QStringLiteral("Arial");
inline const QString kTimes = QStringLiteral("Times New Roman");
inline const QString kCourier = QStringLiteral("Courier New");
inline const QString kSansSerif = QStringLiteral("MS Sans Serif");

// Line breaks: a lone line feed in captions and boxes, CR LF in text boxes.
inline const QString kLF = QStringLiteral("\n");
inline const QString kCrLf = QStringLiteral("\r\n");

using namespace platform::colours;

inline const QColor kMarine = platform::RGB(0, 0, 128);
inline const QColor kSarcelle = platform::RGB(0, 192, 192);
inline const QColor kRoseClair = platform::RGB(255, 192, 192);
inline const QColor kOrangeClair = platform::RGB(255, 192, 128);
inline const QColor kCyanClair = platform::RGB(192, 255, 255);
inline const QColor kBordeaux = platform::RGB(128, 0, 0);

void couleurs(platform::Control& c, const QColor& fond, const QColor& texte);

// A label that serves as a button: its caption, centred, in its font.
void boutonÉtiquette(platform::Label& l, const QString& légende, double taille, bool gras = true);

// Under the mouse a label-button or a small picture gets a single border;
// over the frame or form around it, the border goes.
void bordureSousSouris(platform::Control& c);
void sansBordure(std::initializer_list<platform::Control*> controles);

// The small pictures of the teacher's forms, drawn at `pixels` square:
// information, return, confirmation.
QImage imageInfo(int pixels = 17);
QImage imageRetour(int pixels = 25);
QImage imageOk(int pixels = 25);

// A stretched picture at a design place.
void petiteImage(platform::Image& image, const QImage& dessin, double left, double top, double côté);

} // namespace vantelo::admin
