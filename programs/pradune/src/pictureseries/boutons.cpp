/*
 * Draws each button and answer picture on a new canvas through Pinceau, a local painter that
 * supplies the frame to draw in, fill and border settings, centred text and a face. Shapes are
 * mostly placed as fractions of that frame, with small insets and corner radii in image pixels,
 * while border widths are multiplied by kÉchelle. No picture depends on another or on an earlier
 * call. Within a picture the order counts: later shapes cover earlier ones, and pen and brush stay
 * as set until something changes them.
 */
#include "pictureseries/boutons.h"

#include "images.h"

#include <QFont>
#include <QPainter>
#include <QPainterPath>
#include <QPolygonF>

namespace pradune::boutons {
namespace {

using images::kÉchelle;
using images::toile;

// A painter already open on its image, with antialiasing on. Its cadre is the image less one pixel
// on each side.
class Pinceau : public QPainter {
public:
  explicit Pinceau(QImage& image) : QPainter(&image), cadre_(image.rect().adjusted(1, 1, -1, -1)) {
    setRenderHint(QPainter::Antialiasing);
  }
  const QRectF& cadre() const { return cadre_; }

  // Draws nothing itself: it sets the pen and brush for the shapes that follow, so it must come
  // before them, and again after écrit or visage if another filled shape is wanted.
  void rempli(const QColor& fond, const QColor& bord, double épaisseur = 2) {
    setPen(QPen(bord, épaisseur * kÉchelle));
    setBrush(fond);
  }

  void écrit(const QRectF& r, const QString& texte, const QColor& encre, double hauteur) {
    QFont police(QStringLiteral("Liberation Sans"));
    police.setBold(true);
    // int() cuts the fraction off, and a font's pixel size must be above 0, hence the floor of 1.
    police.setPixelSize(std::max(1, int(hauteur)));
    setFont(police);
    setPen(encre);
    drawText(r, Qt::AlignCenter, texte);
  }

  // Two eyes and a mouth in a face; `sourire` above 0 smiles, below frowns.
  void visage(const QRectF& r, double sourire, bool larmes = false) {
    // Everything is a fraction of r, so the face fits an ellipse drawn in the same rectangle. Pen
    // and brush are both changed here and left that way.
    const double w = r.width(), h = r.height();
    setPen(Qt::NoPen);
    setBrush(QColor("#3b2a14"));
    const double œil = w * 0.07;
    const QPointF gauche(r.left() + w * 0.33, r.top() + h * 0.38);
    const QPointF droit(r.left() + w * 0.67, r.top() + h * 0.38);
    drawEllipse(gauche, œil, œil * 1.3);
    drawEllipse(droit, œil, œil * 1.3);
    if (larmes) {
      setBrush(QColor("#4fa3ff"));
      // Each tear starts a tenth of the height below its eye and ends at a quarter, bulging to
      // both sides. It is drawn while the pen is still off, so it has no outline.
      for (const QPointF& o : {gauche, droit}) {
        QPainterPath goutte(o + QPointF(0, h * 0.1));
        goutte.quadTo(o + QPointF(w * 0.06, h * 0.22), o + QPointF(0, h * 0.25));
        goutte.quadTo(o + QPointF(-w * 0.06, h * 0.22), o + QPointF(0, h * 0.1));
        drawPath(goutte);
      }
    }
    setPen(QPen(QColor("#3b2a14"), w * 0.05, Qt::SolidLine, Qt::RoundCap));
    setBrush(Qt::NoBrush);
    QPainterPath bouche(QPointF(r.left() + w * 0.28, r.top() + h * 0.68));
    // The corners of the mouth stay at 0.68 of the height and only the control point moves. The
    // curve goes half as far as that point: 1.3 puts the point at 0.94 and the middle of the mouth
    // at 0.81, a smile; -1 gives 0.48 and 0.58, a frown.
    bouche.quadTo(QPointF(r.center().x(), r.top() + h * (0.68 + 0.2 * sourire)),
                  QPointF(r.left() + w * 0.72, r.top() + h * 0.68));
    drawPath(bouche);
  }

private:
  QRectF cadre_;
};

QImage pointDInterrogation(const QColor& fond, const QColor& encre) {
  QImage image = toile(25, 25);
  Pinceau p(image);
  // A darker shade of the disc makes the border, except on white, where darker(150) would give a
  // grey; there the border is green.
  p.rempli(fond, fond == Qt::white ? QColor("#1e9e3a") : fond.darker(150), 1);
  p.drawEllipse(p.cadre());
  p.écrit(p.cadre(), QStringLiteral("?"), encre, p.cadre().height() * 0.8);
  return image;
}

}  // namespace

QImage aide() { return pointDInterrogation(QColor("#1e9e3a"), Qt::white); }

QImage plusInfos() { return pointDInterrogation(Qt::white, QColor("#1e9e3a")); }

QImage suite() {
  QImage image = toile(33, 25);
  Pinceau p(image);
  const QRectF& r = p.cadre();
  // The head takes 45% of the width. queue is half the shaft's thickness, so the shaft fills 52%
  // of the height. The outline starts at the tip and goes round by the top.
  const double pointe = r.width() * 0.45, queue = r.height() * 0.26;
  const QPolygonF flèche{
      {r.right(), r.center().y()},
      {r.right() - pointe, r.top()},
      {r.right() - pointe, r.center().y() - queue},
      {r.left(), r.center().y() - queue},
      {r.left(), r.center().y() + queue},
      {r.right() - pointe, r.center().y() + queue},
      {r.right() - pointe, r.bottom()},
  };
  p.rempli(QColor("#2dbb4f"), QColor("#146b2a"));
  p.drawPolygon(flèche);
  return image;
}

QImage ok() {
  QImage image = toile(25, 25);
  Pinceau p(image);
  p.rempli(QColor("#ffe600"), QColor("#b59a00"), 1);
  p.drawRoundedRect(p.cadre(), 8, 8);
  p.écrit(p.cadre(), QStringLiteral("OK"), QColor("#1030c0"), p.cadre().height() * 0.5);
  return image;
}

QImage fermer() {
  QImage image = toile(17, 17);
  Pinceau p(image);
  p.rempli(QColor("#d7261e"), QColor("#7a120d"), 1);
  p.drawRoundedRect(p.cadre(), 4, 4);
  // Both diagonals of this inner rectangle make the cross; the inset keeps the thick, round-ended
  // strokes away from the border.
  const QRectF croix = p.cadre().adjusted(9, 9, -9, -9);
  p.setPen(QPen(Qt::white, 4 * kÉchelle, Qt::SolidLine, Qt::RoundCap));
  p.drawLine(croix.topLeft(), croix.bottomRight());
  p.drawLine(croix.topRight(), croix.bottomLeft());
  return image;
}

QImage non() {
  QImage image = toile(111, 142);
  Pinceau p(image);
  // The face gets the top 72% of the frame and the word the remaining 28%. With letters at 0.8 of
  // that band, the text is about 22% of the frame high.
  const auto [haut, bas] = std::pair{
      QRectF(p.cadre().left(), p.cadre().top(), p.cadre().width(), p.cadre().height() * 0.72),
      QRectF(p.cadre().left(), p.cadre().top() + p.cadre().height() * 0.72, p.cadre().width(),
             p.cadre().height() * 0.28)};
  p.rempli(QColor("#ffe34d"), QColor("#c9a400"));
  p.drawEllipse(haut.adjusted(6, 6, -6, -6));
  p.visage(haut.adjusted(6, 6, -6, -6), -1);
  p.écrit(bas, QStringLiteral("NON"), QColor("#e0109a"), bas.height() * 0.8);
  return image;
}

QImage pleurs() {
  QImage image = toile(89, 137);
  Pinceau p(image);
  // Fills the whole image rather than cadre, so that no bare edge is left around the red ground.
  p.fillRect(image.rect(), QColor("#d7261e"));
  const QRectF ovale = p.cadre().adjusted(10, 24, -10, -24);
  p.rempli(QColor("#ffe34d"), QColor("#c9a400"));
  p.drawEllipse(ovale);
  p.visage(ovale, -1, true);
  return image;
}

QImage juste() {
  QImage image = toile(89, 137);
  Pinceau p(image);
  p.fillRect(image.rect(), QColor("#2dbb4f"));
  // The same oval as in pleurs, so the two answer pictures differ only in ground, mouth and tears.
  const QRectF ovale = p.cadre().adjusted(10, 24, -10, -24);
  p.rempli(QColor("#ffe34d"), QColor("#c9a400"));
  p.drawEllipse(ovale);
  p.visage(ovale, 1.3);
  return image;
}

QImage plusMoins() {
  QImage image = toile(25, 25);
  Pinceau p(image);
  const QRectF& r = p.cadre();
  const QRectF verre(r.left(), r.top(), r.width() * 0.7, r.height() * 0.7);
  // The handle is drawn before the lens, which then covers its inner end. It starts 0.35 of the
  // lens's width and height from the centre, about 0.495 of the diameter along the diagonal, just
  // inside the rim at 0.5, so no gap shows.
  p.setPen(QPen(QColor("#7a4a12"), 6 * kÉchelle, Qt::SolidLine, Qt::RoundCap));
  p.drawLine(verre.center() + QPointF(verre.width() * 0.35, verre.height() * 0.35),
             r.bottomRight());
  p.rempli(QColor("#dff3ff"), QColor("#1b2a6b"));
  p.drawEllipse(verre);
  p.écrit(verre, QStringLiteral("+ -"), QColor("#1b2a6b"), verre.height() * 0.45);
  return image;
}

QImage voirLaby() {
  QImage image = toile(25, 25);
  Pinceau p(image);
  const QRectF& r = p.cadre();
  p.rempli(QColor("#0000c0"), Qt::white);
  p.drawRect(r);
  p.setPen(QPen(Qt::white, 2 * kÉchelle));
  // Three walls cut the square into four corridors. The first and third stop one corridor's width
  // short of the bottom and the second starts as far below the top, which leaves a single winding
  // way through.
  const double c = r.width() / 4;
  p.drawLine(QPointF(r.left() + c, r.top()), QPointF(r.left() + c, r.bottom() - c));
  p.drawLine(QPointF(r.left() + 2 * c, r.top() + c), QPointF(r.left() + 2 * c, r.bottom()));
  p.drawLine(QPointF(r.left() + 3 * c, r.top()), QPointF(r.left() + 3 * c, r.bottom() - c));
  p.setPen(Qt::NoPen);
  p.setBrush(QColor("#ffe600"));
  // The dot sits in the middle of the lowest part of the left corridor; its radius of c / 3 is
  // less than the half-width c / 2, so it does not touch the walls.
  p.drawEllipse(QPointF(r.left() + c / 2, r.bottom() - c / 2), c / 3, c / 3);
  return image;
}

QImage poignée() {
  QImage image = toile(13, 13);
  Pinceau p(image);
  p.setPen(Qt::NoPen);
  p.setBrush(Qt::white);
  const QRectF& r = p.cadre();
  // The two loops place the dots at 30% and 70% of the width and height, two by two.
  for (double x : {0.3, 0.7})
    for (double y : {0.3, 0.7})
      p.drawEllipse(QPointF(r.left() + r.width() * x, r.top() + r.height() * y), 3, 3);
  return image;
}

QImage grille() {
  QImage image = toile(25, 25);
  Pinceau p(image);
  const QRectF& r = p.cadre();
  p.rempli(QColor("#fff6d5"), QColor("#1b2a6b"));
  p.drawRect(r);
  const double c = r.width() / 3;
  p.setPen(QPen(QColor("#1b2a6b"), kÉchelle));
  // Only the two inner lines each way are drawn here; the rectangle has already given the outer
  // ones.
  for (int k = 1; k < 3; ++k) {
    p.drawLine(QPointF(r.left() + k * c, r.top()), QPointF(r.left() + k * c, r.bottom()));
    p.drawLine(QPointF(r.left(), r.top() + k * c), QPointF(r.right(), r.top() + k * c));
  }
  const QString lettres = QStringLiteral("A1B2C3D?E");
  // k % 3 is the column and k / 3 the row: k = 5 puts "3" in the last column of the middle row.
  // Odd places hold the digits and the "?", in red; even places hold the letters, in blue.
  for (int k = 0; k < 9; ++k)
    p.écrit(QRectF(r.left() + (k % 3) * c, r.top() + (k / 3) * c, c, c), lettres.mid(k, 1),
            k % 2 ? QColor("#d7261e") : QColor("#1b2a6b"), c * 0.8);
  return image;
}

QImage lexique() {
  QImage image = toile(17, 25);
  Pinceau p(image);
  const QRectF& r = p.cadre();
  p.rempli(QColor("#2d6bd7"), QColor("#12306b"));
  p.drawRoundedRect(r, 3, 3);
  const QRectF page = r.adjusted(6, 6, -6, -6);
  p.rempli(Qt::white, Qt::white, 0.5);
  p.drawRect(page);
  p.setPen(QPen(QColor("#12306b"), kÉchelle));
  // Lines at one to five sixths of the page's height, so that none falls on its top or bottom
  // edge.
  for (int k = 1; k <= 5; ++k) {
    const double y = page.top() + k * page.height() / 6;
    p.drawLine(QPointF(page.left() + 4, y), QPointF(page.right() - 4, y));
  }
  return image;
}

}  // namespace pradune::boutons
