/*
 * Lets the settings of an existing custom operation be edited and written back to the class's
 * operations. Each text box is a small state machine shown by its colour: white while being
 * edited, cyan once Enter has stored its value in nombres, marge_ or temps_. The OK button works
 * from those stored values, apart from the name, which it reads straight from its box, and so it
 * demands that the boxes be cyan. It then runs its checks in order and saves only after the last
 * one. A refusal leaves the form open with the reason displayed.
 */
#include "correction.h"

#include "choixprof.h"
#include "etat.h"

#include "common/scaling.h"

#include "platform/appearance.h"
#include "platform/clock.h"
#include "platform/files.h"
#include "platform/messagebox.h"

#include <cmath>

namespace ivrosa {
namespace {

using platform::QBColor;
using platform::u;

const QChar kLF(10);
// This colour is more than decoration: toutesBleues compares against it to know that a value has
// been stored. Giving a box another background counts as an unconfirmed entry.
const QColor kValidée = platform::RGB(0, 255, 255);
const char* const kTitres[] = {"Premier nombre", "Deuxième nombre", "Troisième nombre", "Quatrième nombre",
                               "Cinquième nombre"};

// Works with seven digits because the values are kept as float, and trims the blank that
// numberText puts before a number that is not negative.
QString nombre(double x) { return platform::numberText(x, 7).trimmed(); }

} // namespace

// The layout and the list of boxes are built here, since Form_Load already needs toutes_. The
// position is kept to tell CorrigeOpération which entry to replace.
CorrectionOp::CorrectionOp(int position, const OpérationSurMesure& o)
    : platform::Form(QStringLiteral("CorrectionOp")), op(o), position_(position) {
  dessine();
}

void CorrectionOp::dessine() {
  setCaption(u("Correction d'une opération sur mesure"));
  setWindowState(vbMaximized);
  setBackColor(platform::RGB(0, 0, 128));
  fraCorr.Move(0, 0, 9600, 7095);
  fraCorr.setCaption(u("Correction d'une opération sur mesure"));
  fraCorr.setBackColor(QBColor(10));
  platform::setFont(fraCorr, QStringLiteral("Arial"), 9.75, true);
  lblCorNomOp.Move(120, 240, 9360, 255);
  lblCorNomOp.setBackColor(platform::vbYellow);
  lblCorNomOp.setForeColor(platform::vbBlue);
  platform::setFont(lblCorNomOp, QStringLiteral("Arial"), 9, true);
  const double hauteur = 1050;
  for (int k = 0; k < 5; ++k) {
    platform::Frame& f = fraCor(k);
    f.Move(120, 540 + k * hauteur, 9360, hauteur - 60);
    f.setCaption(u(kTitres[k]));
    f.setBackColor(QBColor(10));
    platform::setFont(f, QStringLiteral("Arial"), 9, true);
    struct Place {
      platform::Control* c;
      double left, top, width;
      const char* texte;
    };
    // The offsets in the table are measured from the row's frame and the frame's origin is added
    // to them. For the third row the top is 540 + 2 × 1050 = 2640, so its first button lands at
    // (360, 2940).
    const double t = f.Top();
    for (const Place& p : {Place{&optCorEnt1(k), 240, 300, 1095, "Entier"},
                           Place{&optCorDéc1(k), 240, 600, 1095, "Décimal"},
                           Place{&txtCorNbD1(k), 1440, 600, 375, nullptr},
                           Place{&optCorVar1(k), 2040, 300, 1215, "Variable"},
                           Place{&optCorCte1(k), 2040, 600, 1215, "Constante"},
                           Place{&txtCorVlC1(k), 3360, 600, 975, nullptr},
                           Place{&txtCorMin1(k), 4800, 480, 1095, nullptr},
                           Place{&txtCorMax1(k), 6240, 480, 1095, nullptr},
                           Place{&txtCorPas1(k), 7680, 480, 1095, nullptr},
                           Place{&lblCorNombre(k), 4800, 240, 4095,
                                 "Minimum              Maximum              Valeur du pas"}}) {
      p.c->Move(f.Left() + p.left, t + p.top, p.width, 300);
      // Text boxes match neither cast, so their null text is never converted to a caption.
      if (auto* o = dynamic_cast<platform::OptionButton*>(p.c)) {
        o->setCaption(u(p.texte));
        o->setBackColor(QBColor(10));
      } else if (auto* l = dynamic_cast<platform::Label*>(p.c)) {
        l->setCaption(u(p.texte));
        l->setBackStyle(0);
      }
    }
  }
  fraCor6.Move(120, 540 + 5 * hauteur, 9360, 1335);
  fraCor6.setBackColor(QBColor(10));
  lblCorMrg.Move(120, 120, 1695, 255);
  lblCorMrg.setCaption(u("Marge d'erreur"));
  txtCorMrg.Move(120, 420, 1215, 330);
  lblCorTCa.Move(1920, 120, 1695, 255);
  lblCorTCa.setCaption(u("Temps de calcul"));
  txtCorTCa.Move(1920, 420, 1215, 330);
  Label1.Move(3600, 420, 2175, 255);
  Label1.setCaption(u("Nom de l'opération >>>"));
  txtCorNOp.Move(5760, 420, 3495, 330);
  for (platform::Label* l : {&lblCorMrg, &lblCorTCa, &Label1})
    l->setBackStyle(0);
  lblCorCom.Move(120, 780, 5655, 495);
  lblCorCom.setBackColor(platform::vbRed);
  lblCorCom.setForeColor(platform::vbYellow);
  lblCorCom.setWordWrap(true);
  platform::setFont(lblCorCom, QStringLiteral("Arial"), 8, true);
  lblCorCom.setVisible(false);
  cmdCorOk.Move(5880, 840, 1935, 435);
  cmdCorOk.setCaption(u("Corrections OK"));
  cmdCorAnn.Move(7920, 840, 1335, 435);
  cmdCorAnn.setCaption(u("ANNULER"));
  cmdCorOk.Click = [this] { cmdCorOk_Click(); };
  cmdCorAnn.Click = [this] { Unload(); };

  for (int k = 0; k < 5; ++k) {
    // The boxes are stored row by row, so box j of number k sits at index 5 × k + j, from 0 to 24.
    // boîte_KeyPress works out the kind of a box from that index, so the order must not change.
    for (int j = 0; j < 5; ++j)
      toutes_.push_back(boîtes(k, j));
    optCorEnt1.Click = [this](int i) {
      txtCorNbD1(i).setText(QStringLiteral(" "));
      txtCorNbD1(i).setEnabled(false);
    };
    optCorDéc1.Click = [this](int i) {
      txtCorNbD1(i).setEnabled(true);
      txtCorNbD1(i).setText(QStringLiteral("1"));
    };
    optCorVar1.Click = [this](int i) {
      txtCorVlC1(i).setText(QString());
      txtCorVlC1(i).setEnabled(false);
      for (auto* b : {&txtCorMin1(i), &txtCorMax1(i), &txtCorPas1(i)})
        b->setVisible(true);
    };
    optCorCte1.Click = [this](int i) {
      txtCorVlC1(i).setEnabled(true);
      txtCorVlC1(i).setText(nombre(nombres[std::size_t(i)].Min));
      for (auto* b : {&txtCorMin1(i), &txtCorMax1(i), &txtCorPas1(i)})
        b->setVisible(false);
    };
  }
  // The three general boxes take indexes 25 to 27, after those of the numbers.
  toutes_.insert(toutes_.end(), {&txtCorMrg, &txtCorTCa, &txtCorNOp});
  for (platform::TextBox* b : toutes_) {
    b->KeyPress = [this, b](int& k) { boîte_KeyPress(*b, k); };
    // A click is enough to make a box unconfirmed; Enter has to be pressed in it again before OK
    // is accepted.
    b->Click = [b] { b->setBackColor(platform::vbWhite); };
  }
}

// The order of the cases fixes the column numbers that boîte_KeyPress tests: 0 for the decimals
// and 4 for the step.
platform::TextBox* CorrectionOp::boîtes(int k, int j) {
  switch (j) {
  case 0: return &txtCorNbD1(k);
  case 1: return &txtCorVlC1(k);
  case 2: return &txtCorMin1(k);
  case 3: return &txtCorMax1(k);
  default: return &txtCorPas1(k);
  }
}

void CorrectionOp::Form_Load() {
  common::AdapteEcran(*this, 1);
  AfficheCorrection();
}

void CorrectionOp::AfficheCorrection() {
  // All the boxes start as confirmed, hidden ones included. The boxes of unused numbers cannot be
  // clicked and keep this colour, so they do not block toutesBleues.
  for (platform::TextBox* b : toutes_)
    b->setBackColor(kValidée);
  // Kept from 1 to 5 because the form has five rows and nombres is indexed with it.
  const int n = std::clamp<int>(op.nbOpérandes, 1, 5);
  const std::optional<ParamètresSM> p = LitLigneSM(op.paramètres, n);
  // If the line cannot be read, the members keep the values they already hold and the form
  // displays those.
  if (p) {
    for (int i = 0; i < n; ++i)
      nombres[std::size_t(i)] = p->nombres[std::size_t(i)];
    marge_ = p->MargeErr;
    temps_ = p->TempsCal;
  }
  // The example, drawn as the drill draws.
  QStringList exemple;
  for (int i = 0; i < n; ++i) {
    const std::optional<float> v = TireNombre(nombres[std::size_t(i)], [] { return platform::Random::Rnd(); });
    // A number for which no value can be drawn appears as 0 in the example.
    exemple << S(v.value_or(0));
  }
  const QString signes[] = {QStringLiteral("  +  "), QStringLiteral("  -  "), QStringLiteral("  x  "),
                            QStringLiteral("  :  ")};
  lblCorNomOp.setCaption(op.nom + u(".  EXEMPLE : ") + exemple.join(signes[std::clamp<int>(op.genre, 0, 3)]));
  for (int k = 0; k < 5; ++k) {
    const bool montré = k < n;
    for (platform::Control* c :
         std::initializer_list<platform::Control*>{&fraCor(k), &optCorEnt1(k), &optCorDéc1(k), &optCorVar1(k),
                                                   &optCorCte1(k), &txtCorNbD1(k), &txtCorVlC1(k), &txtCorMin1(k),
                                                   &txtCorMax1(k), &txtCorPas1(k), &lblCorNombre(k)})
      c->setVisible(montré);
    if (!montré)
      continue;
    const NombreSM& nb = nombres[std::size_t(k)];
    // PasOuDécim has two meanings: the count of decimals when Décim is not zero, the step
    // otherwise. The display below and the checks of cmdCorOk_Click depend on this.
    const bool décimal = nb.Décim != 0;
    optCorDéc1(k).setValue(décimal);
    optCorEnt1(k).setValue(!décimal);
    txtCorNbD1(k).setEnabled(décimal);
    txtCorNbD1(k).setText(décimal ? nombre(nb.PasOuDécim) : QString());
    // There is no separate mark for a constant; it is a number whose two limits are equal.
    const bool constante = nb.Min == nb.Max;
    optCorCte1(k).setValue(constante);
    optCorVar1(k).setValue(!constante);
    txtCorVlC1(k).setEnabled(constante);
    txtCorVlC1(k).setText(constante ? nombre(nb.Min) : QString());
    txtCorMin1(k).setText(nombre(nb.Min));
    txtCorMax1(k).setText(nombre(nb.Max));
    txtCorPas1(k).setText(nombre(nb.PasOuDécim));
    for (auto* b : {&txtCorMin1(k), &txtCorMax1(k), &txtCorPas1(k)})
      b->setVisible(!constante);
    // The loop above has shown all three boxes for a variable number, but a decimal one has no
    // step, so its box is hidden again.
    txtCorPas1(k).setVisible(!constante && !décimal);
  }
  txtCorMrg.setText(nombre(marge_));
  txtCorTCa.setText(nombre(temps_));
  txtCorNOp.setText(op.nom);
}

// Handles typing in each of the 28 boxes. Any key first makes the box white; Enter stores the
// value and turns it cyan; other keys are filtered according to the kind of box, and a refused key
// is cancelled by setting k to 0.
void CorrectionOp::boîte_KeyPress(platform::TextBox& b, int& k) {
  b.setBackColor(platform::vbWhite);
  if (k == 13) {
    k = 0;
    // The box is identified by its address, so at most one branch over the five numbers applies.
    // The general boxes match none here and are handled after the loop.
    for (int i = 0; i < 5; ++i) {
      NombreSM& n = nombres[std::size_t(i)];
      const double v = ValeurChamp(b.Text());
      if (&b == &txtCorNbD1(i))
        n.PasOuDécim = float(std::nearbyint(v));
      else if (&b == &txtCorVlC1(i))
        n.Min = n.Max = float(v);
      else if (&b == &txtCorMin1(i))
        n.Min = float(v);
      else if (&b == &txtCorMax1(i))
        n.Max = float(v);
      else if (&b == &txtCorPas1(i)) {
        // Returning here leaves the box white, so OK stays refused until another step has been
        // confirmed.
        if (v == 0) {
          platform::MsgBox(u("Le pas ne peut être nul."), platform::vbOKOnly, u("IMPOSSIBLE"));
          return;
        }
        n.PasOuDécim = float(v);
      } else
        continue;
    }
    if (&b == &txtCorMrg) {
      // An empty margin counts as zero, and the box is made to show it.
      if (b.Text().trimmed().isEmpty())
        b.setText(QStringLiteral("0"));
      marge_ = float(ValeurChamp(b.Text()));
    } else if (&b == &txtCorTCa) {
      temps_ = Entier16(ValeurChamp(b.Text()));
    }
    b.setBackColor(kValidée);
    lblCorCom.setVisible(false);
    return;
  }
  // Backspace passes the filter, but the box has already turned white, so a deletion must be
  // confirmed too.
  if (k == 8)
    return;
  bool accepté = k >= '0' && k <= '9';
  // Column 0 of a row holds the decimals. The limit of 25 matters because the margin box has index
  // 25, which also leaves 0 when divided by 5 and would otherwise accept just 1 to 3.
  const bool nbDécimales = std::find(toutes_.begin(), toutes_.end(), &b) - toutes_.begin() < 25 &&
                           (std::find(toutes_.begin(), toutes_.end(), &b) - toutes_.begin()) % 5 == 0;
  // Column 4 holds the step: the box of the third number has index 14, and 14 % 5 = 4.
  const bool pas = (std::find(toutes_.begin(), toutes_.end(), &b) - toutes_.begin()) % 5 == 4 &&
                   std::find(toutes_.begin(), toutes_.end(), &b) - toutes_.begin() < 25;
  if (&b == &txtCorNOp)
    accepté = k == ' ' || (k >= 45 && k <= 255);
  else if (nbDécimales)
    accepté = k >= '1' && k <= '3';
  else if (&b != &txtCorTCa && !pas)
    accepté = accepté || k == '.';
  if (!accepté)
    k = 0;
}

bool CorrectionOp::toutesBleues() const {
  for (const platform::TextBox* b : toutes_)
    if (b->BackColor() != kValidée)
      return false;
  return true;
}

void CorrectionOp::cmdCorOk_Click() {
  const int n = std::clamp<int>(op.nbOpérandes, 1, 5);
  // The message starts with a line feed, so it appears on the second line of the label. The lambda
  // returns nothing, which lets each check report and leave the handler in one statement.
  auto refuse = [this](const QString& texte) {
    lblCorCom.setCaption(kLF + texte);
    lblCorCom.setVisible(true);
  };
  if (!toutesBleues())
    return refuse(u("Il y a au moins une fenêtre texte qui n'est pas bleue.") + u(" Cliquez dessus et pressez ENTREE."));
  // Comes before the step check, which subtracts the limits and needs the difference not to be
  // negative.
  for (int i = 0; i < n; ++i)
    if (nombres[std::size_t(i)].Min > nombres[std::size_t(i)].Max)
      return refuse(u("Il y a un minimum supérieur à un maximum."));
  // Compares the worst case of the first two numbers: 10 to 20 minus 5 to 12 could give 10 - 12 =
  // -2 and is refused. Equal limits pass, since the result is then 0.
  if (op.genre == int16_t(GenreSM::Soustraction) && nombres[1].Max > nombres[0].Min)
    return refuse(u("Cette soustraction risque de donner un résultat négatif.") + u("Diminuez le maximum du 2ème nombre."));
  for (int k = 0; k < n; ++k) {
    const NombreSM& nb = nombres[std::size_t(k)];
    // Concerns whole variable numbers only. From 10 to 15, a step of 5 passes and 6 is refused. A
    // constant is left out because its difference of 0 would refuse any positive step, and for a
    // decimal number the field holds the count of decimals.
    if (nb.Décim == 0 && nb.Min != nb.Max && nb.PasOuDécim > nb.Max - nb.Min)
      return refuse(u("Dans le nombre No ") + S(k + 1) + u(", ") + u("le pas est trop grand par rapport à l'écart Min-Max."));
  }
  // The time stays within what the editor allows, and the line must
  // still give questions.
  if (temps_ < 3 || temps_ > 20)
    return refuse(u("Le temps de calcul doit être compris entre 3 et 20 secondes."));
  ParamètresSM p;
  // Only the numbers in use are copied, so the line written does not carry the values of hidden
  // rows.
  p.nombres.assign(nombres.begin(), nombres.begin() + n);
  p.MargeErr = marge_;
  p.TempsCal = temps_;
  if (const QString refus = RefusSM(GenreSM(op.genre), p); !refus.isEmpty())
    return refuse(refus);
  const QString nom = NomEnregistré(txtCorNOp.Text());
  // The test applies to the name as it would be stored, not as it was typed.
  if (nom.trimmed().isEmpty())
    return refuse(u("Le nom de l'opération ne peut pas être vide."));
  // The kind of operation and the number of operands are taken over unchanged; the form offers no
  // way to edit them.
  OpérationSurMesure corrigée{nom, op.genre, op.nbOpérandes, LigneSM(p)};
  try {
    // A false result means that the entry at this position could not be replaced. As with a file
    // error, the form stays open and the entries are kept.
    if (!CorrigeOpération(état().CheminClasse, position_, corrigée))
      return refuse(u("Cette opération n'est plus dans <operatio.ivr>."));
  } catch (const platform::FileError&) {
    return refuse(u("Impossible d'enregistrer les corrections dans <operatio.ivr>."));
  }
  // Set once the write has succeeded, so cancelling or a refusal leaves it untouched.
  nomCorrigé_ = nom;
  platform::MsgBox(u("Les nouveaux paramètres sont enregistrés."), platform::vbOKOnly, u("CORRECTIONS ENREGISTREES"));
  Unload();
}

} // namespace ivrosa
