export { describeFrequency, describeHabitRhythm, describeMonths } from './describe';
export { frequencyOf, readFrequency } from './frequency';
export type { HabitFrequency } from './frequency';
export { HABIT_ICONS, HABIT_LIBRARY } from './library';
export type { HabitPreset, HabitPresetGroup } from './library';
export { playCompletionSound, playHabitSound } from './habitSound';
export { playFanfare } from './fanfare';
export { HabitsView } from './HabitsView';
export { focusOnTask } from './focusLink';
export { TodayStrip, useHabitsLeftToday } from './TodayStrip';
export { FocusView } from './FocusView';
export { EmojiPicker } from './EmojiPicker';
export type { EmojiPickerProps } from './EmojiPicker';
export {
  habitCountOn,
  habitCountsOn,
  habitsDueOn,
  habitsLeftOn,
  habitsShownOn,
  inHabitSeason,
  indexHabitLogs,
  isHabitDoneOn,
  isHabitDue,
  isHabitSkippedOn,
  liveHabits,
  monthCompletions,
  monthTargetMet,
  weekCompletions,
  weekStartOf,
  weeklyTarget,
} from './rules';
export type { HabitDayLogs, HabitDayOptions, HabitLogIndex } from './rules';
export { habitCalendar, habitStats } from './stats';
export type { HabitCalendarDay, HabitHistoryDay, HabitStats, StreakUnit } from './stats';
export { AMBIENT_SOUNDS, DEFAULT_FOCUS_SETTINGS, createFocusTimer } from './focusTimer';
export type { AmbientSound, FocusPhase, FocusSettings, FocusStatus, FocusTimer, FocusTimerSnapshot, FocusTimerState } from './focusTimer';
export { AMBIENT_HINT, AMBIENT_LABEL, FOCUS_KIND_LABEL, FOCUS_RING_EVERY_MS, FOCUS_RING_REPEATS, focusTimer, notifyFocus, startFocusTimer, useFocusTimer } from './focusApp';
export { focusByGroup, focusStats, formatClock } from './focusStats';
export type { FocusByGroup, FocusGroup, FocusStats } from './focusStats';
