#pragma once
// The look and the small handlers that the panels of the exercise editor
// share.
#include "apparence.h"
#include "editeur.h"

#include "platform/appearance.h"
#include "platform/controls.h"
#include "platform/messagebox.h"

namespace revision::editeur {

// An instruction label of a panel: bordered, blue on light cyan.
inline void consigne(platform::Label& l, double gauche, double haut, double largeur, double hauteur) {
  l.Move(gauche, haut, largeur, hauteur);
  l.setWordWrap(true);
  l.setBorderStyle(1);
  l.setForeColor(platform::RGB(0, 0, 255));
  l.setBackColor(platform::RGB(192, 255, 255));
  platform::setFont(l, QStringLiteral("Arial"), 9.75, true);
}

// A text in blue on its frame's colour, wrapped.
inline void texteBleu(platform::Label& l, double gauche, double haut, double largeur, double hauteur) {
  l.Move(gauche, haut, largeur, hauteur);
  l.setWordWrap(true);
  l.setBackStyle(0);
  l.setForeColor(platform::RGB(0, 0, 255));
  platform::setFont(l, QStringLiteral("Arial"), 9.75, true);
}

// A text box of a panel, several lines when asked.
inline void zone(platform::TextBox& t, double gauche, double haut, double largeur, double hauteur,
                 const QColor& fond, bool lignes = true) {
  t.setMultiLine(lignes);
  if (lignes)
    t.setScrollBars(platform::TextBox::vbVertical);
  t.Move(gauche, haut, largeur, hauteur);
  t.setBackColor(fond);
  platform::setFont(t, QStringLiteral("Arial"), 12, true);
}

inline void liste(platform::ListBox& l, double gauche, double haut, double largeur, double hauteur,
                  const QColor& fond) {
  l.Move(gauche, haut, largeur, hauteur);
  l.setBackColor(fond);
  platform::setFont(l, QStringLiteral("Arial"), 9.75, true);
}

inline void bouton(platform::Label& l, const char* texte, double gauche, double haut) {
  BoutonTexte(l, texte);
  l.Move(gauche, haut);
}

// A panel frame of the editor: light pink, hidden.
inline void panneau(platform::Frame& f, const char* titre) { CadreRose(f, titre, 9.75); }

// Drops the key of the field separator, and of the characters given.
inline void refuseTouche(int& KeyAscii, const char* refusés = "") {
  if (KeyAscii == 163 || (KeyAscii > 0 && KeyAscii < 128 && QByteArray(refusés).contains(char(KeyAscii))))
    KeyAscii = 0;
}

inline SélectionTexte sélection(const platform::TextBox& t) { return {t.SelText(), t.SelStart()}; }

inline void dit(const QString& texte, int style = platform::vbOKOnly, const QString& titre = {}) {
  platform::MsgBox(texte, style, titre);
}

inline void dit(const char* texte, int style = platform::vbOKOnly, const char* titre = "") {
  platform::MsgBox(QString::fromUtf8(texte), style, QString::fromUtf8(titre));
}

// The font of the boxes one point larger or smaller, never below 10.
inline void changePolice(std::initializer_list<platform::Control*> boîtes, int pas) {
  for (platform::Control* b : boîtes)
    b->setFontSize(std::max(10.0, b->FontSize() + pas));
}

} // namespace revision::editeur
