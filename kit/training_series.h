// The shape every timed training series shares: settings, grading question, the bar
// naming the problems, the start prompt, the running clock, the problems (one answer
// each, no way out), the evaluation and the offer of a new series.
#pragma once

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

// One training. RunTrainingSeries calls the steps in this order for every series.
class TrainingSeries {
 public:
  virtual ~TrainingSeries() = default;

  // Draws the series' screen and asks its settings; with askNew false it shows the kept
  // settings instead. False when the pupil leaves with Esc.
  virtual bool ChooseSettings(bool askNew) = 0;
  // Where "Benotung (J/N):" is asked.
  virtual int GradingColumn() const { return 60; }
  virtual int GradingRow() const { return 4; }
  // The bar that names the problems, drawn before the start prompt.
  virtual void DrawBanner() = 0;
  // After the start: clears what only explained the series, writes the line saying that
  // the time is running and prepares the problems.
  virtual void BeginProblems() = 0;
  virtual int ProblemCount() const = 0;
  // Shows problem number (1 .. ProblemCount), reads the answer and marks it.
  virtual Points AskProblem(int number) = 0;
  // Writes the settings the evaluation refers to (only with grading wanted).
  virtual void ShowSettingsForEvaluation() {}
  // Seconds granted per point.
  virtual double Allowance() const = 0;
  virtual RepeatPrompt Repeat() const { return RepeatPrompt::kNewCalculation; }
};

// Runs series after series until the pupil leaves with Esc at one of the prompts. A
// negative total counts as 0 points in the evaluation.
void RunTrainingSeries(TrainingSeries& series);

// Blinking " Achtung,  fertig,   l o s  . . .  <TASTE>" on the status line; false for Esc.
bool WaitForStart();

// " N o c h m a l   .  .  .  ? " with [A] = old and [N] = new settings: returns 'A', 'N'
// or Esc (27).
char AskOldOrNewSettings();

}  // namespace kit
