/*
 * Draws a model path of arrows on the form, then lets the pupil redraw it, one arrow for each
 * right key. Activation loads the riddle, scales it and traces both starts; each key release then
 * goes through juge(), which leads either to the next arrow or to a hint and a lost try. Drawing
 * continues from the form's current pen position, so an arrow begins where the last one ended and
 * the order of the traces matters. NoFlèche is the index of the awaited entry in SuiteAttendue.
 */
#include "riddles/fleches.h"

#include "module.h"

#include "common/scaling.h"
#include "platform/appearance.h"
#include "platform/keys.h"
#include "platform/messagebox.h"
#include "platform/surface.h"

#include <QPointF>
#include <cmath>

namespace pradune {

using namespace Qt::StringLiterals;
using épreuve::place;

namespace {

const QColor kBleuNuit = platform::RGB(0, 0, 128);

// The digit that each compass entry is replaced by once matched.
QString chiffreDe(const QString& entrée) {
  // The position in this list plus one is the direction code that flèche() draws: E gives 1, NE
  // gives 6. The two orders must stay in step.
  static const QStringList kLettres{u"E"_s, u"S"_s, u"N"_s, u"O"_s,
                                    u"SE"_s, u"NE"_s, u"SO"_s, u"NO"_s};
  return QString::number(kLettres.indexOf(entrée) + 1);
}

// An empty result means that the key is not an arrow key.
QString chiffreDeFlèche(int keyCode) {
  switch (keyCode) {
  case platform::vbKeyRight: return u"1"_s;
  case platform::vbKeyDown: return u"2"_s;
  case platform::vbKeyUp: return u"3"_s;
  case platform::vbKeyLeft: return u"4"_s;
  default: return {};
  }
}

bool estLettreCardinale(int keyCode) {
  return keyCode == 'E' || keyCode == 'N' || keyCode == 'O' || keyCode == 'S';
}

// Arrows of riddles 7 to 16 are written with letters, which sort after "A".
bool estEntréeLettre(const QString& entrée) { return entrée >= u"A"_s; }

struct Flèche {
  QPointF hampe, pointe1, pointe2;
};

// Shaft and barbs of each direction for an arrow of length l and barbs h
// (y grows downwards).
Flèche flèche(QChar direction, double l, double h) {
  // Straight arrows have diagonal barbs of length h times the square root of 2, about 1.41 h.
  // Oblique arrows have barbs along the axes, so 1.4 h makes them look equally long: for h = 100,
  // 140 against 141.
  const double d = 1.4 * h;
  switch (direction.unicode()) {
  case u'1': return {{l, 0}, {-h, -h}, {-h, h}};
  case u'2': return {{0, l}, {-h, -h}, {h, -h}};
  case u'3': return {{0, -l}, {h, h}, {-h, h}};
  case u'4': return {{-l, 0}, {h, -h}, {h, h}};
  case u'5': return {{l, l}, {0, -d}, {-d, 0}};
  case u'6': return {{l, -l}, {0, d}, {-d, 0}};
  case u'7': return {{-l, l}, {0, -d}, {d, 0}};
  default: return {{-l, -l}, {0, d}, {d, 0}};
  }
}

int16_t arrondi(double v) { return int16_t(std::lround(v)); }

} // namespace

// The message label of this form holds two lines: its texts start on the
// first one.
Fleches::Fleches() : FormeÉpreuve(u"Fleches"_s, u"Flèches"_s) {
  AutoRedraw = true;
  DrawWidth = 3;
  place(txtRép, 240, 5400, 390, 525);
  txtRép.setBorderStyle(0);
  // Letters and background share one colour and KeyPress cancels each character, so the box shows
  // nothing; it is there to hold the focus and receive key releases.
  txtRép.setBackColor(kBleuNuit);
  txtRép.setForeColor(kBleuNuit);
  platform::setFont(txtRép, u"Arial"_s, 8.25, false);
  txtRép.KeyPress = [](int& keyAscii) { keyAscii = 0; };
  txtRép.KeyUp = [this](int& keyCode, int) { txtRép_KeyUp(keyCode); };

  place(fraAppréci, 840, 4320, 7935, 1815);
  place(lblAppréci, 120, 240, 7695, 855);
  place(picHelp, 480, 1200, 495, 375);
  place(picSuite, 6960, 1200, 495, 375);
  place(fraScore, 1560, 6360, 7935, 975);
  place(picStop, 240, 6480, 735, 735);
  lblBorneBas.Move(0, 7200);
  lblCmdAbandon.Move(1440, 7560);
}

void Fleches::Form_Activate() {
  débute();
  NoFlèche = NbErreursSens = NbErreursTouche = 0;
  LettresTapées.clear();
  const auto& épreuves = épreuvesFleches();
  épreuve_ = épreuves[numéroÉpreuve(int(épreuves.size())) - 1];
  TexteSecours = épreuve_.TexteSecours;
  LongFlèche = arrondi(épreuve_.LongFlèche * common::RapportX);
  Pointe = arrondi(épreuve_.Pointe * common::RapportX);
  // An entry is a direction digit or one or two compass letters, so "1/3/NE" gives three arrows.
  // Empty parts are dropped because avance() reads the first character of an entry.
  SuiteAttendue = épreuve_.SuiteAttendue.split(u'/', Qt::SkipEmptyParts);
  NbFlèches = int16_t(SuiteAttendue.size());

  RepèresTracé repères{Width(), fraAppréci.Top(), common::RapportX, common::RapportY,
                       double(LongFlèche), {}};
  const QPointF modèle = épreuve_.départModèle(repères);
  XDépart = arrondi(modèle.x());
  YDépart = arrondi(modèle.y());
  trace(épreuve_.Tracé);
  // The pupil's start may depend on the model's, so the model's rounded start is filled in before
  // départÉlève is called. XDépart and YDépart can be overwritten only once the model is traced,
  // as its start mark uses them.
  repères.modèle = QPointF(XDépart, YDépart);
  const QPointF élève = épreuve_.départÉlève(repères);
  XDépart = arrondi(élève.x());
  YDépart = arrondi(élève.y());
  trace(épreuve_.DépartÉlève);

  txtRép.setVisible(true);
  txtRép.SetFocus();
}

void Fleches::trace(const QString& chemin) {
  for (QChar direction : chemin)
    TraceFlèche(direction);
}

void Fleches::TraceFlèche(QChar direction) {
  if (direction == u'0') {
    Line(XDépart - 60, YDépart - 60, XDépart + 60, YDépart + 60, platform::QBColor(12),
         platform::LineStyle::FilledBox);
    // Besides marking the centre of the red square, this puts the pen on the start point, from
    // which the next arrow leaves.
    PSet(XDépart, YDépart, ForeColor);
    return;
  }
  if (direction < u'1' || direction > u'8')
    return;
  const Flèche f = flèche(direction, LongFlèche, Pointe);
  const QPointF départ(CurrentX, CurrentY);
  const QPointF pointe = départ + f.hampe;
  Line(départ.x(), départ.y(), pointe.x(), pointe.y(), ForeColor);
  for (const QPointF& barbe : {f.pointe1, f.pointe2}) {
    Line(pointe.x(), pointe.y(), pointe.x() + barbe.x(), pointe.y() + barbe.y(), ForeColor);
    // Drawing each barb back to the tip returns the pen there; otherwise the next arrow would
    // start from the end of a barb.
    Line(pointe.x() + barbe.x(), pointe.y() + barbe.y(), pointe.x(), pointe.y(), ForeColor);
  }
}

// The released key against the expected entry. A letter of an oblique
// arrow waits for the second one; a wrong pair is announced by a box.
Fleches::Verdict Fleches::juge(int keyCode, QString& attendue) {
  Verdict verdict = Verdict::MauvaiseTouche;
  const QString flèche = chiffreDeFlèche(keyCode);
  if (!flèche.isEmpty()) {
    if (!estEntréeLettre(attendue))
      verdict = attendue == flèche ? Verdict::Juste : Verdict::MauvaisSens;
  } else if (estLettreCardinale(keyCode)) {
    const QString lettre = QChar(keyCode);
    if (attendue.size() == 1) {
      verdict = attendue == lettre ? Verdict::Juste : Verdict::MauvaisSens;
      // A matched entry becomes its direction digit, so avance() can draw letter entries and arrow
      // entries alike.
      if (verdict == Verdict::Juste)
        attendue = chiffreDe(lettre);
    } else {
      LettresTapées += lettre;
    }
  }
  // For "NE", releasing N only waits; E then completes the pair and the entry becomes "6". N
  // followed by O, or E followed by N, brings up the box and counts as a wrong key, and the pair
  // is typed again from its first letter.
  if (attendue.size() == 2) {
    if (LettresTapées.size() == 1)
      return Verdict::EnAttente;
    if (LettresTapées == attendue) {
      verdict = Verdict::Juste;
      attendue = chiffreDe(attendue);
    } else {
      platform::MsgBox(u"Retape les 2 lettres nécessaires."_s, platform::vbExclamation,
                       u"ERREUR DE DIRECTION"_s);
    }
  }
  LettresTapées.clear();
  return verdict;
}

void Fleches::txtRép_KeyUp(int keyCode) {
  // Keys count for nothing while the stop box is open or once the last arrow is drawn.
  if (BoîteOuverte == 1 || NoFlèche >= NbFlèches)
    return;
  // Taken by reference, because juge() rewrites the matched entry in place.
  QString& attendue = SuiteAttendue[NoFlèche];
  const Verdict verdict = juge(keyCode, attendue);
  // The first letter of a pair costs no try and leaves the message as it is.
  if (verdict == Verdict::EnAttente)
    return;
  if (verdict == Verdict::Juste) {
    avance(attendue);
    return;
  }
  if (verdict == Verdict::MauvaisSens)
    piste(NbErreursSens, épreuve_.PisteSens);
  else
    piste(NbErreursTouche, épreuve_.PisteTouche);
  montreCadreMessage();
  clignote();
  --module().EssaisRestants;
  montreScore();
}

void Fleches::avance(const QString& attendue) {
  TraceFlèche(attendue.at(0));
  // A right arrow removes the hint left by an earlier mistake; the frame comes back below when the
  // path is complete.
  fraAppréci.setVisible(false);
  ++NoFlèche;
  if (NoFlèche < NbFlèches)
    return;
  lblAppréci.setCaption(épreuve_.TexteTrouvé);
  picHelp.setVisible(false);
  montreCadreMessage();
  picSuite.setVisible(true);
}

// The three hints in turn; from the fourth wrong try on, the last one stays
// and the help button comes.
void Fleches::piste(int16_t& erreurs, const QStringList& pistes) {
  // Wrong directions and wrong keys have separate counters, so the help button needs a fourth
  // mistake of the same kind. The counter is also the index of the hint and stops at 3, so each
  // list must hold at least three texts.
  if (erreurs < 3) {
    lblAppréci.setCaption(pistes.at(erreurs));
    ++erreurs;
  } else {
    picHelp.setVisible(true);
  }
}

// Key releases are heard only through txtRép, so the focus must return to it before the pupil can
// go on.
void Fleches::DébloqueRéponse() { txtRép.SetFocus(); }

void Fleches::aprèsAide() { txtRép.SetFocus(); }

} // namespace pradune
