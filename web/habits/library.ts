import type { HabitRhythm } from '../model';

export interface HabitPreset {
  /** String-table key of the name. */
  readonly name: string;
  readonly icon: string;
  readonly frequency: HabitRhythm;
  readonly goal: number;
  /** String-table key of the unit, for a goal above 1. */
  readonly unit: string | null;
}

export interface HabitPresetGroup {
  /** String-table key of the group's title. */
  readonly title: string;
  readonly presets: readonly HabitPreset[];
}

const DAILY: HabitRhythm = { type: 'daily' };
const WORKDAYS: HabitRhythm = { type: 'weekdays', days: [1, 2, 3, 4, 5] };
const perWeek = (times: number): HabitRhythm => ({ type: 'per_week', times });

function preset(name: string, icon: string, frequency: HabitRhythm = DAILY, goal = 1, unit: string | null = null): HabitPreset {
  return { name, icon, frequency, goal, unit };
}

export const HABIT_LIBRARY: readonly HabitPresetGroup[] = [
  {
    title: 'habits.catHealth',
    presets: [
      preset('habits.drinkWater', '💧', DAILY, 8, 'habits.unitGlasses'),
      preset('habits.exercise', '🏃', perWeek(3)),
      preset('habits.stretch', '🧘'),
      preset('habits.walkTenThousandSteps', '🚶'),
      preset('habits.sleepByEleven', '😴'),
      preset('habits.takeVitamins', '💊'),
      preset('habits.noSugar', '🍬'),
      preset('habits.eatVegetables', '🥦', DAILY, 3, 'habits.unitPortions'),
    ],
  },
  {
    title: 'habits.catMind',
    presets: [
      preset('habits.meditate', '🧠'),
      preset('habits.read', '📚', DAILY, 20, 'habits.unitPages'),
      preset('habits.journal', '📓'),
      preset('habits.gratitude', '🙏', DAILY, 3, 'habits.unitThings'),
      preset('habits.noPhoneInBed', '📵'),
      preset('habits.learnALanguage', '🗣️', WORKDAYS),
    ],
  },
  {
    title: 'habits.catWork',
    presets: [
      preset('habits.planTheDay', '🗓️', WORKDAYS),
      preset('habits.deepWorkBlock', '🎯', WORKDAYS, 2, 'habits.unitBlocks'),
      preset('habits.inboxZero', '📮', WORKDAYS),
      preset('habits.write', '✍️', DAILY, 300, 'habits.unitWords'),
    ],
  },
  {
    title: 'habits.homeLife',
    presets: [
      preset('habits.tidyUp', '🧹'),
      preset('habits.waterThePlants', '🪴', perWeek(2)),
      preset('habits.callFamily', '📞', perWeek(1)),
      preset('habits.cookAtHome', '🍳', perWeek(4)),
      preset('habits.saveMoney', '💰', perWeek(1)),
      preset('habits.practiceInstrument', '🎸', DAILY, 15, 'habits.unitMinutes'),
    ],
  },
];

export const HABIT_ICONS: readonly string[] = [
  '✅',
  '💧',
  '🏃',
  '🧘',
  '🚶',
  '😴',
  '💊',
  '🍬',
  '🥦',
  '🧠',
  '📚',
  '📓',
  '🙏',
  '📵',
  '🗣️',
  '🗓️',
  '🎯',
  '📮',
  '✍️',
  '🧹',
  '🪴',
  '📞',
  '🍳',
  '💰',
  '🎸',
  '🎨',
  '🚴',
  '🏊',
  '🧴',
  '🦷',
  '☕',
  '🌅',
  '🌙',
  '❤️',
  '⭐',
  '🔥',
];
