// The shape every timed training series shares: settings, grading question, the bar
// naming the problems, the start prompt, the running clock, the problems (one answer
// each, no way out), the evaluation and the offer of a new series.
#pragma once

#include <string>
#include <string_view>

namespace kit {

// Points of one problem or of a whole series.
struct Points {
  int earned = 0;
  int possible = 0;

  Points& operator+=(const Points& other) {
    earned += other.earned;
    possible += other.possible;
    return *this;
  }
};

// What follows a series: " N e u e  Berechnung mit . . . <LEER>", or the choice between
// the old and new settings.
enum class RepeatPrompt { kNewCalculation, kOldOrNewSettings };

// A problem count for series that fill the screen: problems follow until one reports that
// there is no room for another.
constexpr int kUntilScreenFull = 0;

// The frame of a series, asked after its settings (it may depend on them).
struct SeriesLayout {
  // Where "Benotung (J/N):" is asked.
  int gradingColumn = 60;
  int gradingRow = 4;
  // The problems of a series, or kUntilScreenFull.
  int problemCount = kUntilScreenFull;
  RepeatPrompt repeat = RepeatPrompt::kNewCalculation;
};

// What one problem gave: its points (several answer fields may add to them, a wrong
// answer may cost points) and whether another problem fits on the screen.
struct ProblemOutcome {
  Points points;
  bool roomForAnother = true;

  ProblemOutcome(Points p, bool room = true) : points(p), roomForAnother(room) {}
};

// One training. RunTrainingSeries calls the steps in this order for every series.
class TrainingSeries {
 public:
  virtual ~TrainingSeries() = default;

  // Draws the series' screen and asks its settings; with askNew false it shows the kept
  // settings instead. False when the pupil leaves with Esc.
  virtual bool ChooseSettings(bool askNew) = 0;
  virtual SeriesLayout Layout() const = 0;
  // The bar that names the problems, drawn before the start prompt.
  virtual void DrawBanner() = 0;
  // After the start: clears what only explained the series, writes the line saying that
  // the time is running and prepares the problems.
  virtual void BeginProblems() = 0;
  // Shows problem number (1, 2, ...), reads its answers and marks them. A series with a
  // problem count stops after that many, one that fills the screen when there is no room.
  virtual ProblemOutcome AskProblem(int number) = 0;
  // Writes the settings the evaluation refers to (only with grading wanted).
  virtual void ShowSettingsForEvaluation() {}
  // Without grading: what the series shows of its time instead (nothing by default).
  virtual void ShowTimeWithoutGrading(double /*elapsedSeconds*/) {}
  // The settings as the results journal names the series ("Stufe (2)"). Without an
  // override: the text ShowSettingsForEvaluation writes, closed up to one line.
  virtual std::string JournalSettings();
  // Seconds granted per point.
  virtual double Allowance() const = 0;

 protected:
  // Whether the pupil asked for a grade in the series under way; known from DrawBanner on.
  bool Graded() const { return graded_; }

 private:
  friend void RunTrainingSeries(TrainingSeries& series);
  bool graded_ = false;
};

// Runs series after series until the pupil leaves with Esc at one of the prompts. A
// negative total counts as 0 points in the evaluation. Every series that ends its
// problems is kept in the results journal, graded or not.
void RunTrainingSeries(TrainingSeries& series);

// The banner of a series with a problem count: 28 blanks, count (such as
// "16  A u f g a b e n") and 29 blanks in the task bar from column 3 of row; then the
// normal attribute.
void ProblemCountBanner(int row, std::string_view count);
// The same bar, 76 columns, with count after leadingBlanks blanks.
void ProblemCountBanner(int row, std::string_view count, int leadingBlanks);

// Blinking " Achtung,  fertig,   l o s  . . .  <TASTE>" on the status line; false for Esc.
bool WaitForStart();

// " N o c h m a l   .  .  .  ? " with [A] = old and [N] = new settings: returns 'A', 'N'
// or Esc (27).
char AskOldOrNewSettings();

}  // namespace kit
