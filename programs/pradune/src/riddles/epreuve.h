#pragma once
// What every riddle form of the board shares: the score frame, the message
// frame with its help and SUITE buttons, the stop button and its box, the
// hover effects, the hint schedule of wrong answers and the hand-over to the
// results screen. A riddle form derives from FormeÉpreuve (or from one of
// the typed-answer forms below it), places the controls its own way and
// states its differences through the virtual steps.
#include "riddles/enigmes.h"

#include "common/leavebuttons.h"
#include "platform/controls.h"

#include <QString>
#include <cstdint>

namespace pradune {

// An answer without the blanks around it (blank keys type spaces); a tab
// or a line break is a character of the answer like any other.
QString sansBlancs(const QString& texte);

class FormeÉpreuve : public platform::Form {
public:
  ~FormeÉpreuve() override;

  platform::Frame fraAppréci{this, "fraAppréci"};
  platform::Label lblAppréci{this, "lblAppréci", &fraAppréci};
  platform::PictureBox picHelp{this, "picHelp", &fraAppréci};
  platform::PictureBox picSuite{this, "picSuite", &fraAppréci};
  platform::Label lblCmdHelp{this, "lblCmdHelp", &fraAppréci};
  platform::Label lblCmdSuite{this, "lblCmdSuite", &fraAppréci};
  platform::PictureBox picStop{this, "picStop"};
  platform::Label lblCmdAbandon{this, "lblCmdAbandon"};
  platform::Frame fraScore{this, "fraScore"};
  platform::Label lblNoJeu{this, "lblNoJeu", &fraScore};
  platform::Label lblNPoints{this, "lblNPoints", &fraScore};
  platform::Label lblNEssais{this, "lblNEssais", &fraScore};
  platform::Frame fraBox{this, "fraBox"};
  platform::Label lblBox{this, "lblBox", &fraBox};
  platform::Label lblCmdBoxOui{this, "lblCmdBoxOui", &fraBox};
  platform::Label lblCmdBoxNon{this, "lblCmdBoxNon", &fraBox};
  platform::Image imaBidon{this, "imaBidon"};
  platform::Label lblBorneBas{this, "lblBorneBas"};
  platform::Label lblBorneDroite{this, "lblBorneDroite"};

  // 0 after activation, 1 while the stop box is open (a form may give it
  // further values of its own).
  int16_t BoîteOuverte = 0;
  QString TexteSecours;

  void picStop_Click();
  void lblCmdBoxNon_Click();
  // OUI ends the riddle unsolved; a form that reuses the box as a notice
  // gives OUI its own meaning there.
  virtual void lblCmdBoxOui_Click();
  void picHelp_Click();
  void picSuite_Click();

  void Form_MouseMove(int button, int shift, double x, double y) override;

  // The wrong-answer message of the first try, and the texts shared by the
  // hint schedules.
  static const QString kPasLaRéponse;
  static const QString kEncouragement;
  static const QString kToujoursPas;
  static const QString kContenance;

protected:
  FormeÉpreuve(const QString& name, const QString& caption);

  // Start steps: the scaling, the closed stop box and the score captions.
  // The tries are those the previous screen left.
  void débute();
  void montreScore();

  // The message frame shown in front of the score frame, which its buttons
  // row overlaps on most riddle forms.
  void montreCadreMessage();
  // lblAppréci shows the text (as given) in the visible message frame.
  void montreMessage(const QString& texte);
  // lblAppréci hidden for a tenth of a second, then shown again.
  void clignote();
  // Red frame, yellow letters and the help button.
  void dernierEssai();
  // The found display: the text in the message frame, SUITE instead of help.
  void afficheTrouvé(const QString& texte);
  void couleursMessage(const QColor& fond, const QColor& encre);

  // The hint schedule by the tries left before the wrong answer: the plain
  // refusal at 10, the hints at 9, 8 and 1, the encouragement between, the
  // last-try state from 0 on (and above 10). Each text is shown after a line
  // feed.
  void EssaiManqué(const FicheÉpreuve& fiche);

  // Sets Trouvé, closes the form and names the results screen as the next one.
  void termine(int16_t trouvé);

  // ---- variation points ----------------------------------------------------
  // What the stop box disables while it is open, and enables again on NON.
  virtual void BloqueRéponse() {}
  virtual void DébloqueRéponse() {}
  // Where the help leaves the focus (the answer box, when the form has one).
  virtual void aprèsAide() {}
  // The help text in lblAppréci; the skeleton's help turns it magenta.
  virtual void montreAide();
  // SUITE: the skeleton ends the riddle as found.
  virtual void suite();
  // The mouse over the bare form: the skeleton turns off the stop button's
  // border only.
  virtual void survolForme();

  // The number of the riddle within this form, kept within 1..count.
  static int numéroÉpreuve(int count);

private:
  void relie();
  void relieBouton(platform::PictureBox& bouton, platform::Label& commande,
                   const common::SheetCell& cellule, void (FormeÉpreuve::*clic)());
  void relieCommande(platform::Label& commande);
  void dessineBouton(platform::PictureBox& bouton, const common::SheetCell& cellule);
};

// A riddle answered by typing into txtRép and pressing Enter.
class ÉpreuveTapée : public FormeÉpreuve {
public:
  platform::TextBox txtRép{this, "txtRép"};
  platform::PictureBox picBidon{this, "picBidon"};

  void txtRép_KeyPress(int& keyAscii);
  void txtRép_KeyUp();

  // The letters as the forms that turn them into capitals type them: a to z
  // become A to Z, è, é and ê become E, à becomes A (Windows-1252 codes).
  static int enMajuscule(int keyAscii);

protected:
  // `majuscules`: letters are turned into capitals as they are typed.
  ÉpreuveTapée(const QString& name, const QString& caption, bool majuscules);

  // The answer frame on Enter: the containment rule, then right or wrong.
  void répond();

  // ---- variation points ----------------------------------------------------
  virtual QString RépAttendue() const = 0;
  // The containment rule: an answer that holds the expected one among other
  // characters earns a notice and costs nothing.
  virtual bool règleDeContenance() const { return true; }
  virtual bool estJuste(const QString& réponse) const { return réponse == RépAttendue(); }
  virtual void réponseJuste() = 0;
  virtual void réponseFausse() = 0;
  // The answer box's growth: the area it is centred on and may not exceed,
  // and whether it is measured in its own font (else in picBidon's).
  virtual double gaucheZone() const = 0;
  virtual double largeurZone() const = 0;
  virtual bool mesureDansSaPolice() const { return false; }

  void centreRéponse();
  void BloqueRéponse() override;
  void DébloqueRéponse() override;
  void aprèsAide() override;

private:
  bool majuscules_;
};

// A typed riddle whose data stand in lblDonnées, above the answer box.
class ÉpreuveÀDonnées : public ÉpreuveTapée {
public:
  platform::Label lblDonnées{this, "lblDonnées"};

protected:
  ÉpreuveÀDonnées(const QString& name, const QString& caption, bool majuscules);

  // Start steps after débute(): the measuring font, the answer box centred
  // under the data label.
  void prépareRéponse();
  // lblDonnées shows the data; the answer box is emptied, shown and focused.
  void montreDonnées(const QString& données);

  double gaucheZone() const override { return lblDonnées.Left(); }
  double largeurZone() const override { return lblDonnées.Width(); }
};

// Shared helpers of the riddle forms.
namespace épreuve {
void place(platform::Control& c, double left, double top, double width, double height);
} // namespace épreuve

} // namespace pradune
