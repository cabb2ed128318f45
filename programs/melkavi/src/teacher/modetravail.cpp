// The work-mode frame of Melkavi3: the four modes, their help texts, the
// level table and the module entry with its title list.
#include "melkavi3.h"

#include "images.h"

#include "common/modulesmlk.h"
#include "platform/appearance.h"
#include "platform/files.h"
#include "platform/messagebox.h"
#include "platform/textcodec.h"

namespace melkavi {
using platform::RGB;
namespace {

using namespace platform::colours;

QString n1(int n) { return platform::numberText(n); }

// The next stamp: "Z" is followed by "A".
QString suivante(const QString& marque) {
  // Only the first character of the stamp counts, and an empty stamp is read as "Z". "C" gives
  // "D"; "Z", an empty string or a character outside A to Y gives "A", so the stamps run in a
  // cycle of 26.
  const QChar c = marque.isEmpty() ? QChar(u'Z') : marque.at(0);
  return c >= u'A' && c < u'Z' ? QString(QChar(c.unicode() + 1)) : QStringLiteral("A");
}

const QString kCRLF = QStringLiteral("\r\n");

// The index is that of the help button, 0 to 3, which is also the value stored in ModeTravail. The
// last text sits under default, so an index outside 0 to 2 gets it too.
QString aide(int i) {
  switch (i) {
  case 0:
    return kCRLF + QStringLiteral("MODE AUTOMATIQUE : Départ Module 1") + kCRLF + kCRLF +
           QStringLiteral("    > L'élève commence au premier module et l'ordinateur le fait passer aux suivants "
                          "jusqu'à ce que les 130 modules soient épuisés.") +
           kCRLF + kCRLF + QStringLiteral("    > L'enseignant ne peut donc pas à intervenir.") + kCRLF + kCRLF +
           QStringLiteral("    > Il convient pour les élèves de CE2 qui pourront laisser l'ordinateur gérer leur "
                          "progression tout au long de leur scolarité.");
  case 1:
    return QStringLiteral("MODE AUTOMATIQUE : Départ Module choisi") + kCRLF + kCRLF +
           QStringLiteral("    > L'enseignant choisit le module de départ et l'ordinateur accompagne l'élève "
                          "jusqu'au dernier module comme dans le mode précédent.") +
           kCRLF + kCRLF +
           QStringLiteral("    > Ce mode est à utiliser pour les élèves des classes supérieures au CE2. Choisissez le "
                          "No du module de départ en consultant la fenêtre blanche ci-dessous.") +
           kCRLF + QStringLiteral("      Par exemple, les élèves de CM1 peuvent commencer au module No 31.");
  case 2:
    return kCRLF + QStringLiteral("MODE UN SEUL MODULE CHOISI :") + kCRLF + kCRLF +
           QStringLiteral("    > L'enseignant choisit un module qui sera donc imposé à tous les élèves.") + kCRLF +
           kCRLF +
           QStringLiteral("    > Quand un élève aura terminé le module imposé, il ne pourra plus travailler tant que "
                          "l'enseignant n'aura pas choisi un nouveau module ou un des modes automatiques.") +
           QStringLiteral("    Néanmoins, l'élève pourra recommencer le module depuis le début.") + kCRLF;
  default:
    return kCRLF + QStringLiteral("L'ELEVE CHOISIRA SON MODULE :") + kCRLF + kCRLF +
           QStringLiteral("    > L'enseignant laisse à l'élève le libre choix du module qu'il veut faire.") + kCRLF +
           kCRLF +
           QStringLiteral("    > Cette option est particulièrement recommandée aux orthophonistes qui accompagnent le "
                          "travail de l'enfant, ce travail pouvant être différent d'un élève à l'autre.") +
           kCRLF + kCRLF +
           QStringLiteral("    > Remarque : un module commencé peut être repris lors d'une autre séance, là où on "
                          "l'a laissé.");
  }
}

} // namespace

// Sets positions, colours and fonts, and leaves the frame hidden until ouvreModTrav shows it. The
// heights chain together: the last option ends at 360 + 3 * 480 + 375 = 2175, just above the help
// text at 2400. Moving one row means checking the controls below it.
void Melkavi3::dessineModTrav() {
  fraModTrav.setVisible(false);
  fraModTrav.setCaption(QStringLiteral("Mode de travail"));
  fraModTrav.setBackColor(RGB(192, 255, 255));
  platform::setFont(fraModTrav, QStringLiteral("Arial"), 10, true);
  const std::pair<platform::OptionButton*, const char*> options[] = {
      {&optModAuto, "1-Automatique : Départ module 1"},
      {&optModAutoChoisi, "2-Automatique : Départ module choisi"},
      {&optModUnModule, "3-Module imposé à tous"},
      {&optModulChoisiElv, "4-L'élève choisira son module"}};
  for (int i = 0; i < 4; ++i) {
    options[i].first->Move(240, 360 + i * 480, 4200, 375);
    options[i].first->setCaption(QString::fromUtf8(options[i].second));
    options[i].first->setBackColor(RGB(192, 255, 255));
    platform::setFont(*options[i].first, QStringLiteral("Arial"), 11, true);
    // Each help button has to be loaded into the control array before its caption and visibility
    // can be set through cmdAide(i). Its index ties it to the option on the same row and to the
    // text in aide.
    cmdAide.Load(i).Move(4560, 360 + i * 480, 1095, 375);
    cmdAide(i).setCaption(QStringLiteral("Aide ") + QString::number(i + 1));
    cmdAide(i).setVisible(true);
  }
  txtModTrav.Move(240, 2400, 7560, 1815);
  txtModTrav.setMultiLine(true);
  txtModTrav.setLocked(true);
  txtModTrav.setBorderStyle(0);
  txtModTrav.setBackColor(RGB(192, 255, 255));
  platform::setFont(txtModTrav, QStringLiteral("Arial"), 9, false);
  lblNiveaux.Move(240, 4320, 9000, 1215);
  lblNiveaux.setBackColor(vbWhite);
  lblNiveaux.setBorderStyle(1);
  // The level table lines up its two columns with blanks, so this label needs a fixed-pitch font.
  // A proportional font would put the right-hand column out of line.
  platform::setFont(lblNiveaux, QStringLiteral("Courier New"), 9, true);
  lblNiveaux.setFontItalic(true);

  // The number panel fits between the help buttons, which end at 4560 + 1095 = 5655, and the help
  // text below, since 240 + 2055 = 2295 stays above 2400. It is hidden until an option that needs
  // a module number is clicked.
  fraChoixModule.Move(5880, 240, 3360, 2055);
  fraChoixModule.setVisible(false);
  fraChoixModule.setBackColor(vbYellow);
  platform::setFont(fraChoixModule, QStringLiteral("Arial"), 8, true);
  txtChoixModule.Move(120, 360, 735, 375);
  cmdChoixModule.Move(960, 360, 615, 375);
  cmdChoixModule.setCaption(QStringLiteral("OK"));
  cmdAnnuleModule.Move(1680, 360, 855, 375);
  cmdAnnuleModule.setCaption(QStringLiteral("Annuler"));
  cmdVoirTitres.Move(2640, 360, 615, 375);
  cmdVoirTitres.setCaption(QStringLiteral("Titres"));
  lstTitres.Move(120, 840, 3120, 855);
  lstTitres.setVisible(false);
  lblTitre.Move(120, 1740, 3120, 255);
  lblTitre.setVisible(false);

  imaRetModTrav.Move(8040, 2400, 1200, 600);
  imaRetModTrav.setPicture(imagesenseignant::retour());
  imaRetModTrav.setStretch(true);
}

void Melkavi3::relieModTrav() {
  cmdAide.Click = [this](int i) { cmdAide_Click(i); };
  optModAuto.Click = [this] { optModAuto_Click(); };
  optModAutoChoisi.Click = [this] { optModAutoChoisi_Click(); };
  optModUnModule.Click = [this] { optModUnModule_Click(); };
  optModulChoisiElv.Click = [this] { optModulChoisiElv_Click(); };
  // The key code goes through by reference, so the handler can cancel a keystroke by setting it to
  // 0.
  txtChoixModule.KeyPress = [this](int& k) { txtChoixModule_KeyPress(k); };
  // A click in the number field puts the title list away. Visibility is tested before the list is
  // hidden, because afterwards the test would fail and titresCachés_ would stay unset. That flag
  // makes cmdVoirTitres_Click return at once.
  txtChoixModule.MouseDown = [this](int, int, double, double) {
    if (lstTitres.Visible())
      titresCachés_ = true;
    lstTitres.setVisible(false);
    lblTitre.setVisible(false);
  };
  cmdVoirTitres.Click = [this] { cmdVoirTitres_Click(); };
  lstTitres.Click = [this] { lstTitres_Click(); };
  cmdAnnuleModule.Click = [this] { cmdAnnuleModule_Click(); };
  cmdChoixModule.Click = [this] { cmdChoixModule_Click(); };
  imaRetModTrav.Click = [this] { imaRetModTrav_Click(); };
  // The border works as a hover mark: the picture switches it on, and the frame around it switches
  // it off when the pointer comes back over the frame. The two handlers need each other.
  imaRetModTrav.MouseMove = [this](int, int, double, double) { imaRetModTrav.setBorderStyle(1); };
  fraModTrav.MouseMove = [this](int, int, double, double) { imaRetModTrav.setBorderStyle(0); };
  txtModTrav.MouseDown = [](int button, int, double, double) {
    if (button != 1)
      platform::MsgBox(QStringLiteral("N'utilise pas ce bouton."), platform::vbExclamation);
  };
}

// Opens with no option selected, so the current mode is told by a message and not by a button. The
// frame takes its size from lblNiveaux, its lowest and widest control: with the figures of
// dessineModTrav, 240 + 9000 + 200 = 9440 wide and 4320 + 1215 + 200 = 5735 high.
void Melkavi3::ouvreModTrav() {
  for (platform::OptionButton* o : {&optModAuto, &optModAutoChoisi, &optModUnModule, &optModulChoisiElv})
    o->setValue(false);
  imaRetour.setVisible(false);
  fraModTrav.Move(0, 0, lblNiveaux.Left() + lblNiveaux.Width() + 200, lblNiveaux.Top() + lblNiveaux.Height() + 200);
  fraModTrav.setVisible(true);
  lblNiveaux.setCaption(
      QStringLiteral("         Numéros des modules de chaque niveau :\n\n"
                     "    Niveau 1 (CE)      :  1 à 30           Niveau 4 (CM2)      : 71 à 90\n"
                     "    Niveau 2 (CM1)     : 31 à 50           Niveau 5 (CM2-6ème) : 91 à 110\n"
                     "    Niveau 3 (CM1-CM2) : 51 à 70           Niveau 6 (6ème)     : 111 à 130"));
  // Modes are stored from 0 to 3 but numbered from 1 on the buttons, hence the + 1: a stored 2 is
  // announced as No 3.
  platform::MsgBox(QStringLiteral("Actuellement, le mode de travail est le No ") + n1(état().param.ModeTravail + 1) +
                       u'.',
                   platform::vbInformation);
}

void Melkavi3::cmdAide_Click(int index) {
  txtModTrav.setText(aide(index));
  fraModTrav.setTop(0);
}

// The common way out, used after a saved choice and by the return picture. The number panel is
// hidden here as well because ouvreModTrav doesn't do it, and the next opening would otherwise
// show it before an option is chosen.
void Melkavi3::fermeModTrav() {
  fraChoixModule.setVisible(false);
  fraModTrav.setVisible(false);
  montreChoix();
}

// Saves the two modes that need no module number, 0 and 3; modes 1 and 2 are saved by
// cmdChoixModule_Click. The change is made on a copy of the parameters, so the other settings are
// passed on as they were. When enregistre returns false, the caption isn't changed and the frame
// stays open.
void Melkavi3::confirmeMode(int16_t mode, const QString& légende) {
  ParamClasse nouveau = état().param;
  nouveau.ModeTravail = mode;
  if (!enregistre(nouveau, true))
    return;
  metLégende(légende);
  fermeModTrav();
}

void Melkavi3::optModAuto_Click() {
  // The number panel goes away before the option's value is looked at, since it belongs to modes 2
  // and 3 on the buttons and may still be open from one of them.
  fraChoixModule.setVisible(false);
  // A Click that arrives while the option is not selected must not ask for a confirmation.
  if (!optModAuto.Value())
    return;
  if (platform::MsgBox(QStringLiteral("Le mode AUTOMATIQUE avec départ au module 1 est présenté par défaut.\n"
                                      "Les élèves qui ont déjà travaillé dans ce mode reprendront leur travail là où "
                                      "ils l'avaient laissé.\nCliquez sur < OK > pour confirmer,"),
                       platform::vbOKCancel, QStringLiteral("CONFIRMATION")) != platform::vbOK) {
    // Refusing clears the option again, so the frame doesn't show as selected a mode that was not
    // saved.
    optModAuto.setValue(false);
    return;
  }
  confirmeMode(0, QStringLiteral("MODE ENTIEREMENT AUTOMATIQUE"));
}

// Follows the same steps as optModAuto_Click: hide the number panel, ignore an unselected option,
// confirm, then save, here with mode 3.
void Melkavi3::optModulChoisiElv_Click() {
  fraChoixModule.setVisible(false);
  if (!optModulChoisiElv.Value())
    return;
  if (platform::MsgBox(QStringLiteral("Vous avez choisi de laisser à l'élève le libre choix d'un des 130 modules.\n\n"),
                       platform::vbOKCancel, QStringLiteral("CONFIRMATION")) != platform::vbOK) {
    optModulChoisiElv.setValue(false);
    return;
  }
  confirmeMode(3, QStringLiteral("L'ELEVE CHOISIRA LE MODULE QU'IL VEUT FAIRE."));
}

void Melkavi3::optModAutoChoisi_Click() {
  // "A" is the code of module 1, Chr(64 + 1) in cmdChoixModule_Click. With that starting module
  // the test stops there and no warning appears; with another one the teacher must first accept
  // that pupils will start again from the new module.
  if (état().param.ModuleDépart != QLatin1String("A") &&
      platform::MsgBox(QStringLiteral("Si vous changez le No du Module de départ, les élèves qui ont déjà\n"
                                      "travaillé avec < Melkavi > devront OBLIGATOIREMENT commencer\n"
                                      "avec ce nouveau module.\n\n"
                                      "Souhaitez-vous tout de même changer de Module de départ ?"),
                       platform::vbYesNo | platform::vbExclamation, QStringLiteral("ATTENTION")) == platform::vbNo)
    return;
  // The panel is shown first, so the field is visible when it receives the focus. Nothing is saved
  // yet: that waits for the OK button or the Enter key.
  fraChoixModule.setVisible(true);
  txtChoixModule.SetFocus();
}

// Opens the same panel as the second option. cmdChoixModule_Click later looks at which of the two
// options is selected to know what the number is for.
void Melkavi3::optModUnModule_Click() { fraChoixModule.setVisible(true); }

// Enter, code 13, acts as the OK button and is cancelled so that it doesn't reach the field.
// Backspace, code 8, and the digits pass; other characters are dropped. cmdChoixModule_Click picks
// out the digits again and doesn't rely on this filter.
void Melkavi3::txtChoixModule_KeyPress(int& KeyAscii) {
  if (KeyAscii == 13) {
    KeyAscii = 0;
    cmdChoixModule_Click();
    return;
  }
  if (KeyAscii != 8 && (KeyAscii < '0' || KeyAscii > '9'))
    KeyAscii = 0;
}

// Module numbers start at 1 and the list at 0. A number beyond the titles gives an empty string,
// because value doesn't fail on an index out of range.
QString Melkavi3::titreModule(int n) const {
  return common::modules::litTitres().value(n - 1);
}

void Melkavi3::cmdVoirTitres_Click() {
  // The list is filled once: later clicks find entries in it and stop here. Its rows must stay in
  // the order of the titles, because lstTitres_Click takes row k for module k + 1.
  if (lstTitres.ListCount() > 0 || titresCachés_)
    return;
  const QStringList titres = common::modules::litTitres();
  for (int k = 0; k < titres.size(); ++k)
    lstTitres.AddItem(n1(k + 1) + u' ' + titres[k]);
  lstTitres.setVisible(true);
}

void Melkavi3::lstTitres_Click() {
  const int k = lstTitres.ListIndex();
  if (k < 0)
    return;
  // The titles may outnumber the modules in use, so the row is checked against NbModules: with 130
  // modules, row 129 is the last one accepted.
  if (k > état().param.NbModules - 1) {
    platform::MsgBox(QStringLiteral("Ce numéro de module n'existe pas."), platform::vbOKOnly, QStringLiteral("ATTENTION"));
    return;
  }
  // Picking a title just fills in the number and shows the title below the list. The choice still
  // has to be confirmed through cmdChoixModule_Click.
  txtChoixModule.setText(n1(k + 1));
  lblTitre.setCaption(titreModule(k + 1));
  lblTitre.setVisible(true);
}

// Closes the panel and clears the two options that open it, since neither choice was carried
// through.
void Melkavi3::cmdAnnuleModule_Click() {
  fraChoixModule.setVisible(false);
  optModAutoChoisi.setValue(false);
  optModUnModule.setValue(false);
}

// Turns the number typed into a saved mode: extract the digits, check the range, confirm, then
// change a copy of the parameters and save it. Each early return leaves the frame open and the
// stored parameters untouched.
void Melkavi3::cmdChoixModule_Click() {
  const Etat& e = état();
  QString chiffres;
  for (QChar c : txtChoixModule.Text())
    if (c.isDigit())
      chiffres += c;
  // toInt gives 0 for a number too large for an int, which would pass for an empty field. More
  // than four digits therefore become 99999, so that the message about the maximum can answer.
  // "12a" has already become 12 here, and an empty field gives 0.
  const int n = chiffres.size() > 4 ? 99999 : chiffres.toInt();
  if (n == 0) {
    txtChoixModule.SetFocus();
    return;
  }
  if (n > e.param.NbModules) {
    platform::MsgBox(QStringLiteral("Le nombre maximum de modules est ") + n1(e.param.NbModules),
                     platform::vbExclamation, QStringLiteral("ATTENTION"));
    txtChoixModule.SetFocus();
    return;
  }
  ParamClasse nouveau = e.param;
  QString légende;
  if (optModAutoChoisi.Value()) {
    if (platform::MsgBox(QStringLiteral("Vous avez choisi le mode automatique\navec début au module No ") + n1(n) + u'.',
                         platform::vbOKCancel, QStringLiteral("VOTRE CHOIX...")) != platform::vbOK)
      return;
    // The stamp moves on at each confirmed choice, even when the same module is chosen again, so
    // the saved parameters differ from the previous ones: "A" becomes "B".
    nouveau.MarqueDépart = suivante(nouveau.MarqueDépart);
    // A module is stored as one character, 64 above its number: module 1 is "A", module 31 has
    // code 95 and module 130 code 194. optModAutoChoisi_Click relies on this coding.
    nouveau.ModuleDépart = platform::Chr(64 + n);
    nouveau.ModeTravail = 1;
    légende = QStringLiteral("MODE AUTOMATIQUE avec début au module No ") + n1(n) + u'.';
  } else if (optModUnModule.Value()) {
    const QString titre = titreModule(n);
    lblTitre.setCaption(titre);
    lblTitre.setVisible(true);
    if (platform::MsgBox(QStringLiteral("Vous allez imposer à vos élèves le module No ") + n1(n) + QStringLiteral(":\n") +
                             titre,
                         platform::vbOKCancel, QStringLiteral("VOTRE CHOIX...")) != platform::vbOK)
      return;
    // The imposed module has its own stamp and its own module field. Choosing this mode leaves the
    // starting module and its stamp as they were, and the other branch does the same for these
    // two.
    nouveau.MarqueImposé = suivante(nouveau.MarqueImposé);
    nouveau.ModuleImposé = platform::Chr(64 + n);
    nouveau.ModeTravail = 2;
    légende = QStringLiteral("UNIQUEMENT ETUDE DU MODULE No ") + n1(n) + u'.';
  } else {
    return;
  }
  // Saving comes before the display: if it fails, the panel stays open with the number still in
  // the field.
  if (!enregistre(nouveau, true))
    return;
  metLégende(légende);
  fermeModTrav();
}

void Melkavi3::imaRetModTrav_Click() { fermeModTrav(); }

} // namespace melkavi
