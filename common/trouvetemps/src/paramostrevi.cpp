/*
 * Builds and runs the settings panel where a teacher sets the work mode, an imposed module, the
 * minimum number of sentences, the pass percentage and, in some variants, a ban. The constructor
 * lays out the hidden panel and wires its clicks; ouvre() then copies the caller's settings into
 * réglages_, fills the controls and shows it. A click on the module list writes to réglages_ at
 * once, while the numbers, the mode and the ban are read from the controls when saving. Saving
 * checks the numbers, shows résumé() for confirmation and hands réglages_ to the enregistre
 * callback, going back to the former values if that fails.
 */
#include "trouvetemps/paramostrevi.h"

#include "trouvetemps/jeu.h"

#include "common/textroutines.h"
#include "platform/appearance.h"
#include "platform/form.h"
#include "platform/messagebox.h"

#include <cmath>

namespace trouvetemps {
namespace {

const QString LF2 = QStringLiteral("\n\n");
const QString kInvalide = QStringLiteral("Paramètre invalide");
const QColor kOrangeClair(255, 224, 192);
const QColor kSaumon(255, 160, 122);

// Gives a label the look of a button; what it does on a click is set apart, in relieÉvénements().
void bouton(platform::Label& l, const QString& texte, const QColor& fond) {
  l.setCaption(texte);
  l.setAlignment(platform::vbCenter);
  l.setBackColor(fond);
  l.setForeColor(platform::vbBlue);
  platform::setFont(l, QStringLiteral("Arial"), 9.75, true);
}

// The leading number of a box's text to the nearest whole number, a half
// to the even one (22.5 is 22); the range checks refuse what does not fit.
long long entier(const platform::ComboBox& boîte) {
  // The clamp comes before the rounding because llrint has no defined result for a value too big
  // for long long. A huge entry becomes 1e9, which the callers' range checks then refuse. Those
  // checks see the rounded number: 9.5 gives 10 and passes as a sentence count, 9.4 gives 9 and
  // does not.
  return std::llrint(std::clamp(common::valeurEnTête(boîte.Text()), -1e9, 1e9));
}

} // namespace

// form must not be null: it is dereferenced here, and ouvre() later asks form_ for its width to
// centre the panel.
ParamOstrevi::ParamOstrevi(platform::Form* form, VarianteParam variante)
    : fraParamOstrevi(form, QStringLiteral("fraParamOstrevi")),
      fraModeTravOstrevi(form, QStringLiteral("fraModeTravOstrevi"), &fraParamOstrevi),
      optModeTravOstrevi(form, QStringLiteral("optModeTravOstrevi"), &fraModeTravOstrevi),
      lstModulesOstrevi(form, QStringLiteral("lstModulesOstrevi"), &fraModeTravOstrevi),
      imaInfoModeTravOstrevi(form, QStringLiteral("imaInfoModeTravOstrevi"), &fraModeTravOstrevi),
      lblNminOstrevi(form, QStringLiteral("lblNminOstrevi"), &fraParamOstrevi),
      cmbNQMinOstrevi(form, QStringLiteral("cmbNQMinOstrevi"), &fraParamOstrevi),
      lblPourCentOstrevi(form, QStringLiteral("lblPourCentOstrevi"), &fraParamOstrevi),
      cmbPourCentOstrevi(form, QStringLiteral("cmbPourCentOstrevi"), &fraParamOstrevi),
      chkInterdireOstrevi(form, QStringLiteral("chkInterdireOstrevi"), &fraParamOstrevi),
      imaInfoParamOstrevi2(form, QStringLiteral("imaInfoParamOstrevi2"), &fraParamOstrevi),
      lblSauveParamOstrevi(form, QStringLiteral("lblSauveParamOstrevi"), &fraParamOstrevi),
      imaRetourParamOstrevi(form, QStringLiteral("imaRetourParamOstrevi"), &fraParamOstrevi),
      form_(*form), variante_(variante) {
  dessine();
  relieÉvénements();
}

void ParamOstrevi::dessine() {
  fraParamOstrevi.setCaption(QStringLiteral("Paramètres pour <Ostrevi >"));
  fraParamOstrevi.setBackColor(kOrangeClair);
  platform::setFont(fraParamOstrevi, QStringLiteral("Arial"), 9.75, true);
  // Hidden until ouvre() has filled it; nothing in the constructor shows it.
  fraParamOstrevi.setVisible(false);

  fraModeTravOstrevi.setCaption(QStringLiteral("Mode de travail"));
  fraModeTravOstrevi.setBackColor(kSaumon);
  platform::setFont(fraModeTravOstrevi, QStringLiteral("Arial"), 9.75, true);
  fraModeTravOstrevi.Move(240, 360, 7335, 3000);
  optModeTravOstrevi(0).Move(240, 360, 6360, 375);
  // Option 0 is placed before the loop because the tops of the other two are worked out from its
  // top and height.
  optModeTravOstrevi(0).setBackColor(kSaumon);
  platform::setFont(optModeTravOstrevi(0), QStringLiteral("Arial"), 8.25, true);
  // The three options one under the other, with no gap.
  static constexpr const char* kOptions[] = {"Progression normale", "Choix de l'élève", "Module imposé"};
  for (int i = 0; i < 3; ++i) {
    // Option 0 is there from the start, and Load makes the other two. With a top of 360 and a
    // height of 375, they stand at 360, 735 and 1110, so the last ends at 1485, just above the
    // module list at 1500.
    platform::OptionButton& o = i == 0 ? optModeTravOstrevi(0) : optModeTravOstrevi.Load(i);
    o.setTop(optModeTravOstrevi(0).Top() + i * optModeTravOstrevi(0).Height());
    o.setCaption(QString::fromUtf8(kOptions[i]));
    o.setVisible(true);
  }
  lstModulesOstrevi.Move(240, 1500, 6855, 1380);
  lstModulesOstrevi.setColumns(2);
  platform::setFont(lstModulesOstrevi, QStringLiteral("Arial"), 6.75);
  // The list serves the imposed mode alone; optModeTravOstrevi_Click() shows and hides it.
  lstModulesOstrevi.setVisible(false);
  imaInfoModeTravOstrevi.Move(6720, 360, 375, 375);
  bouton(imaInfoModeTravOstrevi, QStringLiteral("?"), platform::vbYellow);

  for (platform::Label* l : {&lblNminOstrevi, &lblPourCentOstrevi}) {
    l->setBackColor(kOrangeClair);
    l->setForeColor(platform::vbBlue);
    platform::setFont(*l, QStringLiteral("Arial"), 9.75, true);
  }
  lblNminOstrevi.Move(240, 3600, 3600, 300);
  lblNminOstrevi.setCaption(QStringLiteral("nombre minimum de questions"));
  cmbNQMinOstrevi.Move(3960, 3540, 1095, 315);
  lblPourCentOstrevi.Move(240, 4080, 3600, 300);
  lblPourCentOstrevi.setCaption(QStringLiteral("Pourcentage de bonnes réponses"));
  cmbPourCentOstrevi.Move(3960, 4020, 1095, 315);
  imaInfoParamOstrevi2.Move(5400, 3780, 375, 375);
  bouton(imaInfoParamOstrevi2, QStringLiteral("?"), platform::vbYellow);
  chkInterdireOstrevi.Move(240, 4560, 3600, 300);
  chkInterdireOstrevi.setCaption(QStringLiteral("Interdire <Ostrevi?>"));
  chkInterdireOstrevi.setBackColor(kOrangeClair);
  platform::setFont(chkInterdireOstrevi, QStringLiteral("Arial"), 9.75, true);
  // A variant without the ban never shows the box, and the save then stores 0 whatever the box
  // holds.
  chkInterdireOstrevi.setVisible(variante_.interdiction);

  imaRetourParamOstrevi.Move(240, 5040, 1095, 375);
  bouton(imaRetourParamOstrevi, QStringLiteral("Retour"), platform::vbYellow);
  lblSauveParamOstrevi.Move(4320, 5040, 3255, 375);
  bouton(lblSauveParamOstrevi, QStringLiteral("Enregistrer les paramètres"), QColor(255, 128, 0));
}

// A number as the panel's boxes and its summary write it: with the host's
// blank before the digits, the sign place of a positive number.
QString ParamOstrevi::nombre(int n) const {
  return (variante_.blancDevant ? QStringLiteral(" ") : QString()) + QString::number(n);
}

void ParamOstrevi::relieÉvénements() {
  // These handlers keep the address of this panel, so it must stay where it was built and outlive
  // its controls' events. A copy would carry handlers that still act on the first object.
  optModeTravOstrevi.Click = [this](int i) { optModeTravOstrevi_Click(i); };
  lstModulesOstrevi.Click = [this] { lstModulesOstrevi_Click(); };
  lblSauveParamOstrevi.Click = [this] { lblSauveParamOstrevi_Click(); };
  imaRetourParamOstrevi.Click = [this] { imaRetourParamOstrevi_Click(); };
  imaInfoModeTravOstrevi.Click = [this] { imaInfoModeTravOstrevi_Click(); };
  imaInfoParamOstrevi2.Click = [this] { imaInfoParamOstrevi2_Click(); };
  // Hover effect: a label takes a border when the mouse moves over it, and the frame around it
  // removes the border once the mouse moves over the frame instead. The mode's "?" sits in the
  // inner frame, so that frame clears it and the outer one clears the other three.
  for (platform::Label* l :
       {&imaInfoModeTravOstrevi, &imaInfoParamOstrevi2, &imaRetourParamOstrevi, &lblSauveParamOstrevi})
    l->MouseMove = [l](int, int, double, double) { l->setBorderStyle(1); };
  fraModeTravOstrevi.MouseMove = [this](int, int, double, double) { imaInfoModeTravOstrevi.setBorderStyle(0); };
  fraParamOstrevi.MouseMove = [this](int, int, double, double) {
    for (platform::Label* l : {&imaInfoParamOstrevi2, &imaRetourParamOstrevi, &lblSauveParamOstrevi})
      l->setBorderStyle(0);
  };
}

// Can be called again for each opening: the working copy, the lists and the texts are filled
// afresh. basDispo is the height within which the panel is centred.
void ParamOstrevi::ouvre(const RéglagesOstrevi& réglages, double basDispo) {
  réglages_ = réglages;
  // Values another program may have stored out of range still open the
  // panel: the nearest the panel offers.
  réglages_.mode = std::clamp<int16_t>(réglages_.mode, 0, 2);
  // moduleImposé is used as an index into kNiveaux below and in résumé(), so it has to be within
  // the table before either runs.
  réglages_.moduleImposé = std::clamp<int16_t>(réglages_.moduleImposé, 0, kNbModules - 1);

  platform::Frame& p = fraParamOstrevi;
  // The size is taken from the save button, the lowest and rightmost control, plus a margin of its
  // height: 5040 + 2 * 375 = 5790 high and 4320 + 3255 + 375 = 7950 wide. It must be set before
  // the Move, which centres by it.
  p.setHeight(lblSauveParamOstrevi.Top() + 2 * lblSauveParamOstrevi.Height());
  p.setWidth(lblSauveParamOstrevi.Left() + lblSauveParamOstrevi.Width() + lblSauveParamOstrevi.Height());
  p.Move((form_.ScaleWidth() - p.Width()) / 2, (basDispo - p.Height()) / 2);
  p.setVisible(true);

  // Without the clearing, a second opening would add every entry again, and a list rank would no
  // longer be a module number.
  lstModulesOstrevi.Clear();
  cmbNQMinOstrevi.Clear();
  cmbPourCentOstrevi.Clear();
  for (const QString& nom : kNiveaux)
    lstModulesOstrevi.AddItem(nom);
  optModeTravOstrevi(réglages_.mode).setValue(true);
  // Called directly so that the list and the third caption are right whether or not setValue
  // raises a click; running it twice changes nothing. It resets that caption, so the module's name
  // can only be added afterwards.
  optModeTravOstrevi_Click(réglages_.mode);
  if (réglages_.mode == kModuleImposé)
    optModeTravOstrevi(2).setCaption(QStringLiteral("Niveau imposé : ") + kNiveaux[réglages_.moduleImposé]);
  // Both numbers are shown as stored, without a clamp; the range checks of the save judge them.
  cmbNQMinOstrevi.setText(nombre(réglages_.minPhrases));
  // Offers 10 to 40 by fives (i = 1 gives 10, i = 7 gives 40), the same bounds as the save
  // accepts. Other whole numbers between them can be typed.
  for (int i = 1; i <= 7; ++i)
    cmbNQMinOstrevi.AddItem(nombre(5 * i + 5));
  cmbPourCentOstrevi.setText(nombre(réglages_.pourCent));
  // Offers 60 to 100 by fives: i = 1 gives 60 and i = 9 gives 100, again the bounds of the save.
  for (int i = 1; i <= 9; ++i)
    cmbPourCentOstrevi.AddItem(nombre(5 * i + 55));
  if (réglages_.interdit == 1 && variante_.interdiction)
    chkInterdireOstrevi.setValue(1);
}

// Touches only the display. The mode is read from the buttons when saving, and a module chosen
// earlier stays in réglages_, so leaving the imposed mode and coming back keeps it even though the
// caption no longer names it.
void ParamOstrevi::optModeTravOstrevi_Click(int index) {
  lstModulesOstrevi.setVisible(false);
  optModeTravOstrevi(2).setCaption(QStringLiteral("Niveau imposé"));
  if (index == kModuleImposé)
    lstModulesOstrevi.setVisible(true);
}

void ParamOstrevi::lstModulesOstrevi_Click() {
  const int rang = lstModulesOstrevi.ListIndex();
  // A negative rank means no line is selected, and it would index kNiveaux out of its bounds.
  if (rang < 0)
    return;
  // The rank is the module number because ouvre() adds the names in the order of kNiveaux. It is
  // kept at once, before any save, so a cancelled confirmation does not undo it; the next ouvre()
  // does.
  réglages_.moduleImposé = int16_t(rang);
  optModeTravOstrevi(2).setCaption(QStringLiteral("Module imposé : ") + kNiveaux[rang]);
}

// Describes réglages_, not the controls, so the save must copy the controls' values there first. A
// ban hides the rest, since the other settings have no effect for a pupil kept out.
QString ParamOstrevi::résumé() const {
  if (réglages_.interdit == 1)
    return QStringLiteral("<Ostrevi> ne sera plus accessible.");
  QString mode = QStringLiteral("Progression normale");
  if (réglages_.mode == kChoixDeLÉlève)
    mode = QStringLiteral("Choix du niveau par l'élève");
  else if (réglages_.mode == kModuleImposé)
    mode = QStringLiteral("Niveau imposé : ") + kNiveaux[réglages_.moduleImposé];
  return (variante_.titreMode ? QStringLiteral("1- Mode de travail : ") : QString()) + mode + LF2 + QStringLiteral("2- Nombre minimum de phrases : ") +
         nombre(réglages_.minPhrases) + LF2 + QStringLiteral("3- Pourcentage de réussites : ") +
         nombre(réglages_.pourCent) + QStringLiteral(" %");
}

void ParamOstrevi::lblSauveParamOstrevi_Click() {
  const long long min = entier(cmbNQMinOstrevi);
  // Both bounds are accepted. A refusal returns before réglages_ is touched and leaves the panel
  // open for a correction.
  if (min < 10 || min > 40) {
    platform::MsgBox(QStringLiteral("Impossible de traiter le nombre de phrases que vous avez écrit."), 0, kInvalide);
    return;
  }
  const long long pourCent = entier(cmbPourCentOstrevi);
  if (pourCent < 60 || pourCent > 100) {
    platform::MsgBox(QStringLiteral("Impossible de traiter le pourcentage de réussites que vous avez écrit."), 0,
                     kInvalide);
    return;
  }
  // What the panel shows is taken only once the teacher confirms it.
  const RéglagesOstrevi avant = réglages_;
  réglages_.minPhrases = int16_t(min);
  réglages_.pourCent = int16_t(pourCent);
  // If no option is on, the mode already in réglages_ stays.
  for (int i = 0; i < 3; ++i)
    if (optModeTravOstrevi(i).Value())
      réglages_.mode = int16_t(i);
  réglages_.interdit = int16_t(variante_.interdiction && chkInterdireOstrevi.Value() == 1);
  const bool confirmé = platform::MsgBox(résumé(), platform::vbOKCancel, QStringLiteral("CONFIRMATION")) ==
                        platform::vbOK;
  // The tests run in this order: enregistre is called only after an OK and only if it is set. A
  // cancel, a missing callback or a false result all bring back the former settings.
  if (!confirmé || !enregistre || !enregistre(réglages_))
    réglages_ = avant;
}

void ParamOstrevi::imaRetourParamOstrevi_Click() {
  // Hidden before the callback runs, so retour finds the panel already closed. Nothing is saved on
  // this path.
  fraParamOstrevi.setVisible(false);
  if (retour)
    retour();
}

void ParamOstrevi::imaInfoModeTravOstrevi_Click() {
  platform::MsgBox(QStringLiteral("1-La progression normale laisse à l'ordinateur le soin de gérer la progression "
                                  "du travail de l'élève.") +
                       LF2 +
                       QStringLiteral("2-L'élève pourra choisir le niveau qu'il fera parmi les 13 niveaux possibles.") +
                       LF2 +
                       QStringLiteral("3-Vous pouvez imposer un niveau à choisir parmi les 13. Ce niveau restera "
                                      "imposé tant que vous ne l'aurez pas changé."),
                   0, QStringLiteral("3 modes de travail"));
}

void ParamOstrevi::imaInfoParamOstrevi2_Click() {
  // The 20 and 80 % are fixed words of the message, not read from the settings. The paragraph on
  // the ban appears only in the variants that offer it.
  platform::MsgBox(QStringLiteral("> Pour que le niveau soit acquis, il faut 2 conditions :") + LF2 +
                       QStringLiteral("1- que l'élève ait fait le minimum de phrases prévu. (par défaut, c'est 20)") +
                       LF2 +
                       QStringLiteral("2- que le pourcentage de réussites prévu soit atteint.(par défaut, c'est 80 %)") +
                       LF2 + QStringLiteral("Mais vous pouvez changer ces 2 paramètres.") +
                       (variante_.interdiction
                            ? LF2 + QStringLiteral("> En cochant la case <Interdire Ostrevi>, vous empêcherez les "
                                                   "élèves d'avoir accès à ce module.")
                            : QString()),
                   0, QStringLiteral("Paramètres de <Ostrevi>"));
}

} // namespace trouvetemps
