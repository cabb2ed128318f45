#pragma once
// The look and the small handlers that the panels of the exercise editor
// share.
#include "apparence.h"
#include "editeur.h"

#include "common/listes.h"
#include "platform/appearance.h"
#include "platform/controls.h"
#include "platform/messagebox.h"

namespace revision::editeur {

inline const QColor kVertClair(192, 255, 192);
inline const QColor kBleuClair(192, 224, 255);
inline const QColor kCyanClair(192, 255, 255);
inline const QColor kVertVif(0, 255, 0);
inline const QColor kCyan(0, 255, 255);
inline const QColor kRougeClair(255, 128, 128);
inline const QColor kMagenta(255, 0, 255);
inline constexpr const char* kRienÉcrit = "Vous n'avez rien écrit.";

inline void remplit(platform::ListBox& l, const QStringList& t) {
  l.Clear();
  for (const QString& s : t)
    l.AddItem(s);
}

// A list that changes only by the mouse.
inline void sansClavier(platform::ListBox& l) {
  l.KeyDown = [](int& k, int) { k = 0; };
  l.KeyPress = [](int& k) { k = 0; };
}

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

inline void attention(const char* texte, int icône = platform::vbExclamation) {
  dit(texte, icône, "ATTENTION");
}

// Enter in an entry box: true with the key dropped and the box's text
// trimmed.
inline bool entrée(int& KeyAscii, platform::TextBox& boîte) {
  if (KeyAscii != 13)
    return false;
  KeyAscii = 0;
  boîte.setText(boîte.Text().trimmed());
  return true;
}

} // namespace revision::editeur
