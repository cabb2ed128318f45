#pragma once
// TousRésult, the pupil's own history in Daribolt, one exercise at a time:
// a line per record saved (level, right answers, answers, percentage) and
// an assessment of the last record.
#include "platform/controls.h"

#include <QStringList>
#include <optional>

namespace daribolt {

// The list's entries, by IndexExercice.
QStringList entréesTousRésult();

// What the list shows for an exercise: the text of its records, and the
// assessment of the last one ("" when none is shown). Nothing when one of
// its records cannot be read: the display of that exercise stops.
struct RésultatsExercice {
  QString texte;
  QString appréciation;
};
std::optional<RésultatsExercice> AffRésultExercice(const QString& RésultElève, int x);

// The assessment of a record of J answers and P per cent; "" past the table.
QString appréciation(int J, int P);

class TousRésult : public platform::Form {
public:
  TousRésult();

  platform::Label lblTousRésult{this, "lblTousRésult"};
  platform::ListBox lstTousRésult{this, "lstTousRésult"};
  platform::TextBox txtTousRésult{this, "txtTousRésult"};
  platform::Label lblCommentaires{this, "lblCommentaires"};
  platform::PictureBox picRetour{this, "picRetour"};

  void Form_Load() override;
  void Form_MouseMove(int button, int shift, double x, double y) override;

  void lstTousRésult_Click();
};

} // namespace daribolt
