/*
 * Runs a chain of sentences in which the pupil finds the word that the current sentence shares
 * with the next. ChargeJeu reads the records, construit resets the counters, and lblSuite_Click
 * lays out sentence 1 as one label per word. From then on lblPrés_Click judges the clicks: a right
 * word turns the next sentence into labels, and fraSuite's OK button brings on the following pair.
 * A wrong word opens a box, after which ouiMessage can uncover more of the incomplete sentence.
 * NbTrouvés is the index of the current pair, while PremierLabel and MotsPh delimit its labels and
 * must change together.
 */
#include "dephenph.h"

#include "validateur.h"
#include "exercises/images.h"

#include "common/routines.h"
#include "common/scaling.h"
#include "platform/appearance.h"
#include "platform/screen.h"

#include <cmath>

namespace melkavi {
namespace {

using platform::QBColor;

QString nombre(int n) { return platform::numberText(n); }

// The article before a word class: "le nom", "l'adjectif".
QString article(const QString& nature) {
  if (nature == QLatin1String("adjectif") || nature == QLatin1String("adverbe") || nature == QLatin1String("article"))
    return QStringLiteral("l'");
  if (nature == QString::fromUtf8("préposition"))
    return QStringLiteral("la");
  return QStringLiteral("le");
}

} // namespace

DePhEnPh::DePhEnPh()
    : CadreJeu(QStringLiteral("DePhEnPh"), QStringLiteral("De Phrase En Phrase"),
               {{240, 6600}, {3600, 6120}, QPointF(8160, 6600), {2160, 6840}, 9840}, 5) {
  lblConsigne.Move(0, 0, 9615, 1215);
  lblConsigne.setBackColor(QBColor(11));
  lblConsigne.setForeColor(QBColor(1));

  lblPrés(0).Move(-120, 1320, 1215, 615);
  lblPrés(0).setBackColor(QBColor(1));
  lblPrés(0).setForeColor(QBColor(15));
  platform::setFont(lblPrés(0), QStringLiteral("Courier New"), 14.25, true);
  lblPrés(0).setVisible(false);
  lblPrés.Click = [this](int i) { lblPrés_Click(i); };

  lblph.Move(0, 4200, 9495, 1215);
  lblph.setBackColor(QBColor(1));
  lblph.setForeColor(QBColor(15));
  lblph.setWordWrap(true);
  platform::setFont(lblph, QStringLiteral("Courier New"), 14.25, true);
  lblph.setVisible(false);

  fraSuite.Move(4800, 5160, 4695, 1095);
  fraSuite.setCaption(QStringLiteral("Pour continuer, clique sur OK"));
  fraSuite.setBackColor(QBColor(4));
  fraSuite.setForeColor(QBColor(15));
  platform::setFont(fraSuite, QStringLiteral("Arial"), 9.75, true);
  fraSuite.setVisible(false);
  lblfraSuite.Move(240, 360, 2775, 615);
  lblfraSuite.setBackColor(QBColor(4));
  lblfraSuite.setForeColor(QBColor(10));
  lblfraSuite.setAlignment(platform::vbCenter);
  lblfraSuite.setWordWrap(true);
  platform::setFont(lblfraSuite, QStringLiteral("Arial"), 12, true);
  imaOK.Move(3600, 240, 495, 495);
  imaOK.setStretch(true);
  imaOK.setPicture(images::ok());
  imaOK.Click = [this] { imaOK_Click(); };
  imaOK.MouseMove = [this](int, int, double, double) { imaOK.setBorderStyle(1); };
  fraSuite.MouseMove = [this](int, int, double, double) { imaOK.setBorderStyle(0); };

  Timer1.setInterval(100);
  Timer1.setEnabled(false);
  Timer1.Timer = [this] { Timer1_Timer(); };
  picBidon.setVisible(false);
}

bool DePhEnPh::ChargeJeu(platform::TextFile& bloc) {
  NbPhrases = bloc.readInteger16();
  // Two sentences are the least that make a pair. The loop below reads records 0 to N inclusive,
  // one more than N, before MaxErreurs.
  if (NbPhrases < 2 || NbPhrases > 16)
    return false;
  Phrases.clear();
  for (int i = 0; i <= NbPhrases; ++i) {
    Phrase p;
    p.mot = bloc.readItem();
    p.texte = bloc.readLine();
    p.montrés = bloc.readInteger16();
    p.nature = bloc.readItem();
    Phrases.push_back(p);
  }
  MaxErreurs = bloc.readInteger16();
  return true;
}

void DePhEnPh::construit() {
  NbTrouvés = PremierLabel = SansAide = NbErreurs = 0;
  MotsPh.clear();
  lblConsigne.setCaption(QString::fromUtf8("\nJe vais te présenter des phrases 2 par 2.\nDans chaque paire de phrases, il "
                                           "y aura le même mot que tu devras trouver."));
  // A working copy: ouiMessage raises these counts after errors, while Phrases keeps the loaded
  // ones for recommence.
  NbMotsAffichés.clear();
  for (const Phrase& p : Phrases)
    NbMotsAffichés << p.montrés;
  // Five or six sentences get lower labels and a smaller font: 14.25 points become 12.25 with five
  // and 11.25 with six.
  const std::pair<double, double> réduction = NbPhrases == 5 ? std::pair{180.0, 2.0}
                                            : NbPhrases == 6 ? std::pair{300.0, 3.0}
                                                             : std::pair{0.0, 0.0};
  for (platform::Label* l : {&lblPrés(0), &lblph}) {
    l->setHeight(l->Height() - réduction.first * common::RapportY);
    l->setFontSize(l->FontSize() - réduction.second);
  }
  // PlaceMots measures the words with picBidon, so it must take the labels' font after the
  // reduction above, or the widths would not fit the text.
  platform::setFont(picBidon, lblPrés(0).FontName(), lblPrés(0).FontSize(), true);
}

std::vector<platform::Control*> DePhEnPh::commandes() {
  std::vector<platform::Control*> c{&fraSuite};
  // Before the first sentence is placed MotsPh is empty, dernierLabel() is -1 and no label is
  // added.
  for (int i = 0; i <= dernierLabel(); ++i)
    c.push_back(&lblPrés(i));
  return c;
}

void DePhEnPh::lblSuite_Click() {
  picSuite.setVisible(false);
  MotsPh = validateur::découpePh(nombre(1) + QStringLiteral("> ") + Phrases[0].texte, validateur::Découpe::Jeux);
  // The labels come first, because placeIncomplète puts lblph one row below the last of them.
  PlaceMots();
  AffPhraseIncomplète();
  Timer1.setEnabled(true);
  picRetour.setEnabled(false);
}

void DePhEnPh::PlaceMots() {
  platform::Label& modèle = lblPrés(0);
  // The first sentence starts at the template's top, a later one a row below the last label before
  // it. The caller must already have moved PremierLabel and replaced MotsPh.
  double haut = PremierLabel == 0 ? modèle.Top() : lblPrés(PremierLabel - 1).Top() + modèle.Height();
  double x = 0;
  for (int k = 0; k < MotsPh.size(); ++k) {
    const int i = PremierLabel + k;
    // Label 0 exists from the start and serves as the template; the others are loaded here and
    // unloaded in recommence.
    platform::Label& l = i == 0 ? modèle : lblPrés.Load(i);
    const double w = picBidon.TextWidth(MotsPh[k]);
    if (x + w > lblConsigne.Width() - 100 * common::RapportX) {
      x = modèle.Left();
      haut += modèle.Height();
    }
    // Whole pixels: a row cut at a fraction of one loses the foot of its letters.
    const double tpp = platform::Screen::TwipsPerPixelY();
    // Label 0 takes this height too, and it then becomes the row step. With 15 twips per pixel, a
    // text height of 322 gives 22 pixels, or 330 twips.
    l.Move(x, haut, w, std::ceil(picBidon.TextHeight(MotsPh[k]) / tpp) * tpp);
    l.setCaption(MotsPh[k]);
    l.setBackColor(QBColor(1));
    l.setForeColor(QBColor(15));
    x += w;
  }
  for (int k = 0; k < MotsPh.size(); ++k)
    lblPrés(PremierLabel + k).setVisible(true);
}

QString DePhEnPh::consigne() const {
  const int p = NbTrouvés;
  // With NbTrouvés at 0, sentence 2 is the incomplete one, the word is sought in sentence 1, and
  // record 0 gives its class.
  return QStringLiteral("La phrase No ") + nombre(p + 2) + QString::fromUtf8(" est incomplète.\nDans la phrase No ") +
         nombre(p + 1) + QStringLiteral(", il y a un mot de la phrase No ") + nombre(p + 2) +
         QString::fromUtf8(" qui n'est pas affiché.\nTrouve-le dans la phrase dont le numéro clignote et clique "
                           "dessus. (C'est un ") +
         Phrases[std::size_t(p)].nature + QStringLiteral(".)");
}

void DePhEnPh::placeIncomplète() {
  lblph.setTop(lblPrés(dernierLabel()).Top() + lblPrés(0).Height());
  lblph.setVisible(true);
  lblConsigne.setCaption(consigne());
  lblConsigne.setBackColor(QBColor(13));
  lblConsigne.setVisible(true);
}

void DePhEnPh::AffPhraseIncomplète() {
  const int p = NbTrouvés;
  const QString& s = Phrases[std::size_t(p + 1)].texte;
  const QString numéro = QString::number(p + 2) + QStringLiteral("> ");
  qsizetype position = 0;   // counted from 0
  // Each turn moves position past one more word. For "Le chat dort" and a count of 2 it goes 0, 3,
  // 8, and the pupil sees "Le chat ..."; a third turn finds no blank and stops at 11, the last
  // character.
  for (int k = 0; k < NbMotsAffichés[p + 1]; ++k) {
    const qsizetype blanc = s.indexOf(u' ', position);
    position = blanc >= 0 ? blanc + 1 : s.size() - 1;
  }
  QString montrée;
  if (position == 0) {
    montrée = s;
    // With no word to show, the whole sentence is given instead, and this flag tells ouiMessage
    // that an error has nothing left to uncover.
    SansAide = 1;
  } else if (position >= s.size() - 1) {
    // The count has reached the end of the sentence. It stays readable behind the box, and case 6
    // of ouiMessage then erases all but its number.
    lblph.setCaption(numéro + s);
    message(6, QString::fromUtf8("Je ne t'aide plus."),
            QString::fromUtf8("Maintenant, la phrase est entière. \n\nAttention, je vais effacer cette dernière "
                              "phrase.\nClique sur le mot qu'il fallait trouver."),
            9);
    return;
  } else {
    montrée = s.left(position) + QStringLiteral("...");
  }
  lblph.setCaption(numéro + montrée);
  placeIncomplète();
}

void DePhEnPh::lblPrés_Click(int index) {
  // Until OK shows the next pair, no word is judged against it.
  if (boîteAffichée() || fraSuite.Visible() || index > dernierLabel() || !lblPrés(index).Enabled())
    return;
  const int p = NbTrouvés;
  const Phrase& paire = Phrases[std::size_t(p)];
  // A click in an earlier sentence only brings a reminder: box 2 falls to the default case of
  // ouiMessage and is not counted as an error.
  if (index < PremierLabel) {
    message(2, QStringLiteral("Attention"),
            QStringLiteral("Ne clique pas dans cette phrase.\nClique dans la phrase ") + nombre(p + 1) + u'.', 9);
    return;
  }
  platform::Label& l = lblPrés(index);
  l.setBorderStyle(1);
  common::attente(0.2f);
  // The form may have been closed during the wait, and its controls must then be left alone.
  if (!isLoaded())
    return;
  l.setBorderStyle(0);
  QString w = l.Caption().trimmed();
  // One closing mark is dropped, so that "chat," is compared as "chat".
  if (!w.isEmpty() && QStringLiteral(",.;:?!").contains(w.back()))
    w = w.chopped(1).trimmed();
  if (w == paire.mot) {
    // Each pair has its own colour, counting down from 14. In the longest chain, 16 sentences, the
    // last pair has p = 14 and colour 0.
    const int couleur = 14 - p;
    l.setForeColor(QBColor(couleur));
    lblph.setCaption(QString());
    lblph.setVisible(false);
    Timer1.setEnabled(false);
    picRetour.setEnabled(true);
    // The timer may be in its own wait with this number in reversed colours. It will restore the
    // label at the new PremierLabel, so the old one is restored here, before PremierLabel moves.
    lblPrés(PremierLabel).setBackColor(QBColor(1));
    lblPrés(PremierLabel).setForeColor(QBColor(15));
    // The step is the label count of the old sentence, so MotsPh may be replaced only afterwards.
    // Seven labels from 0 put the next sentence at label 7.
    PremierLabel = int16_t(PremierLabel + MotsPh.size());
    MotsPh = validateur::découpePh(nombre(p + 2) + QStringLiteral("> ") + Phrases[std::size_t(p + 1)].texte,
                                   validateur::Découpe::Jeux);
    PlaceMots();
    // The shared word takes the same colour in the new sentence; contains also finds it with a
    // mark attached, as in "chat,".
    for (int i = PremierLabel; i <= dernierLabel(); ++i)
      if (lblPrés(i).Caption().contains(paire.mot))
        lblPrés(i).setForeColor(QBColor(couleur));
    ++NbTrouvés;
    AfficheScore();
    // Five sentences make four pairs. The errors are weighed against MaxErreurs only once the last
    // pair is found.
    if (NbTrouvés < NbPhrases - 1) {
      lblConsigne.setVisible(false);
      lblfraSuite.setCaption(QStringLiteral("Oui, c'est ") + article(paire.nature) + u' ' + paire.nature + u' ' +
                             paire.mot + u'.');
      fraSuite.setVisible(true);
    } else if (NbErreurs > MaxErreurs) {
      message(4, QString::fromUtf8("Terminé"),
              QString::fromUtf8("Tu as trouvé les mots. Mais tu as trop fait d'erreurs.\nJe crois qu'il vaut mieux "
                                "que tu refasses ce jeu."),
              12, QStringLiteral("Suite"), false);
    } else {
      message(5, QStringLiteral("Bravo"), QString::fromUtf8("Tu as trouvé les mots."), 4, QStringLiteral("Suite"));
    }
    return;
  }
  // A word standing between blanks in the next sentence is shared too, though not the one
  // expected. It opens box 2, which costs nothing, whereas box 3 counts an error.
  if (Phrases[std::size_t(p + 1)].texte.contains(u' ' + w + u' '))
    message(2, QStringLiteral("Attention"),
            QString::fromUtf8("Ce mot est bien dans les 2 phrases.\nMais ce n'est pas celui que j'attends.\nJe te "
                              "rappelle que tu dois trouver un ") +
                paire.nature + QStringLiteral(" de ") + nombre(int(paire.mot.size())) + QStringLiteral(" lettres."),
            12);
  else
    message(3, QStringLiteral("Attention"), QString::fromUtf8("Ce n'est pas le bon mot."), 12);
}

void DePhEnPh::imaOK_Click() {
  if (boîteAffichée() || !fraSuite.Visible())
    return;
  fraSuite.setVisible(false);
  SansAide = 0;
  Timer1.setEnabled(true);
  picRetour.setEnabled(false);
  AffPhraseIncomplète();
}

void DePhEnPh::Timer1_Timer() {
  if (PremierLabel > dernierLabel())
    return;
  platform::Label& numéro = lblPrés(PremierLabel);
  numéro.setForeColor(QBColor(1));
  numéro.setBackColor(QBColor(15));
  common::attente(0.1f);
  // A click during the wait can move PremierLabel or empty MotsPh, so both tests are made again
  // before a label is touched.
  if (!isLoaded() || PremierLabel > dernierLabel())
    return;
  lblPrés(PremierLabel).setForeColor(QBColor(15));
  lblPrés(PremierLabel).setBackColor(QBColor(1));
}

void DePhEnPh::recommence() {
  fraSuite.setVisible(false);
  lblph.setVisible(false);
  lblConsigne.setVisible(false);
  picSuite.setVisible(true);
  // dernierLabel() depends on PremierLabel and MotsPh, so the labels are unloaded before those are
  // reset. Label 0 is only hidden, as PlaceMots needs it again.
  for (int i = dernierLabel(); i >= 1; --i)
    lblPrés.Unload(i);
  lblPrés(0).setVisible(false);
  for (std::size_t i = 0; i < Phrases.size(); ++i)
    NbMotsAffichés[int(i)] = Phrases[i].montrés;
  NbTrouvés = PremierLabel = SansAide = NbErreurs = 0;
  MotsPh.clear();
  AfficheScore();
}

void DePhEnPh::ouiMessage(int16_t étatBoîte) {
  fermeBoîte();
  switch (étatBoîte) {
  case 3:
    ++NbErreurs;
    // One more word of the incomplete sentence is uncovered, unless it was whole from the start.
    if (SansAide != 1) {
      ++NbMotsAffichés[NbTrouvés + 1];
      AffPhraseIncomplète();
    }
    return;
  case 4:
    recommence();
    return;
  case 6:
    lblph.setCaption(QString::number(NbTrouvés + 2) + QStringLiteral("> "));
    placeIncomplète();
    return;
  default:
    return;
  }
}

} // namespace melkavi
