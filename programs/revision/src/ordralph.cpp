/*
 * Plays a sorting exercise with two list boxes. The line read by prépare gives the entries to show
 * and the same exercise's expected order, attendus_; placés_ counts the entries already placed and
 * is thus the index of the one expected next. A click goes through lstMots_Click to choisit, which
 * judges it, writes the result to the pupil's sheet and ends the exercise once the last entry is
 * placed.
 */
#include "ordralph.h"

#include "lignes.h"

#include "platform/appearance.h"
#include "platform/files.h"

namespace revision {

OrdrAlph::OrdrAlph()
    : Joueur(QStringLiteral("OrdrAlph"), QStringLiteral("CLASSEMENT"), QString::fromUtf8("lblAppréci"),
             QStringLiteral("Arrêter?")) {
  for (platform::ListBox* l : {&lstMots, &lstRép}) {
    platform::setFont(*l, QStringLiteral("Arial"), 12, true);
    // A key set to 0 is dropped, so the arrows cannot move the selection and pass for a click.
    l->KeyDown = [](int& keyCode, int) { keyCode = 0; };
    l->KeyPress = [](int& keyAscii) { keyAscii = 0; };
  }
  lstMots.Move(840, 1680, 3360, 4560);
  lstMots.setBackColor(platform::RGB(0, 255, 0));
  lstRép.Move(4440, 1680, 3000, 4560);
  platform::setFont(lblBidon, QStringLiteral("Arial"), 12, true);
  // Beside the lists, which reach down to the stop picture.
  lblAppréciation.Move(7680, 1680, 1680, 1800);
  platform::setFont(lblAppréciation, QStringLiteral("Arial"), 12, true);
  lstMots.Click = [this] { lstMots_Click(); };
}

void OrdrAlph::prépare(const QString& ligne) {
  const LigneExercice1 l = LigneExercice1::lis(ligne);
  if (l.entrées.isEmpty())
    throw LigneInvalide();
  numérique_ = l.numérique();
  const QString quoi = numérique_ ? QStringLiteral("nombres") : QStringLiteral("mots");
  lblConsigne.setCaption(QStringLiteral("\nClasse par ") + l.ordre +
                         QString::fromUtf8(" ce que tu vois dans la fenêtre verte.\n"
                                           "Pour cela, clique sur les ") +
                         quoi + QStringLiteral(" que tu auras choisis."));
  ajouteFiche(QStringLiteral("6 Classement par ") + l.ordre + kLivre + QStringLiteral("2      ") +
              kLivre);
  for (const QString& entrée : l.entrées)
    lstMots.AddItem(entrée);
  attendus_ = l.attendus;
  placés_ = 0;
  // Both lists take the same size, computed from the number of entries, and stop at the top of the
  // stop picture.
  const double taille = tailleAjustée(lstMots.ListCount(), lstMots.Top());
  for (platform::ListBox* liste : {&lstMots, &lstRép}) {
    liste->setFontSize(taille);
    liste->setHeight(imaStop.Top() - lstMots.Top());
  }
}

void OrdrAlph::lstMots_Click() {
  const int index = lstMots.ListIndex();
  // Clearing the selection below may raise Click again; this test ends that second call. The
  // clearing lets the same entry be clicked twice in a row.
  if (index < 0)
    return;
  choisit(index);
  lstMots.setListIndex(-1);
}

void OrdrAlph::choisit(int index) {
  const QString entrée = lstMots.List(index);
  // An empty entry is the place of one already moved.
  if (entrée.isEmpty() || Fini() || placés_ >= attendus_.size())
    return;
  QString attendu = attendus_[placés_].trimmed();
  QString réponse = entrée.trimmed();
  // Numbers are compared in one common writing, so that "07" matches "7".
  if (numérique_) {
    réponse = platform::numberText(nombre(réponse));
    attendu = platform::numberText(nombre(attendu));
  }
  const QString blancs(10, u' ');
  // The text is judged, not the row: of two equal entries, either may be clicked first.
  if (réponse != attendu) {
    faux(u'4' + blancs + entrée + QStringLiteral(" : faux") + kLivre);
    lblAppréciation.setCaption(QStringLiteral("\nEt non ! ce n'est pas le bon ") +
                               (numérique_ ? QStringLiteral("nombre.") : QStringLiteral("mot.")));
    lblAppréciation.setVisible(true);
    montreNon(0.7f);
    return;
  }
  lblAppréciation.setVisible(false);
  lstRép.AddItem(entrée);
  juste(u'3' + blancs + entrée + QStringLiteral(" : juste") + kLivre);
  // The entry is blanked rather than removed, so the others keep their rows under the pupil's
  // mouse.
  lstMots.setList(index, QString());
  if (++placés_ == attendus_.size()) {
    lstMots.setVisible(false);
    termine(QString::fromUtf8("\nTu as terminé le classement.\n\nClique ICI pour continuer."));
  }
}

} // namespace revision
