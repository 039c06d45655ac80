import type { TranslationTable } from '../../types';

export default {
  'several.name': 'What should they be called?',
  'several.namePlaceholder': 'Chapter',
  'several.nameHint': 'A # in the name becomes the number; without one, the number goes at the end.',
  'several.howMany': 'How many?',
  'several.startAt': 'Start counting at',
  'several.dated': 'Date them before a finish date',
  'several.start': 'Start',
  'several.finish': 'Finish',
  'several.weekdaysOnly': 'Weekdays only',
  'several.noDays': 'There are no days to place them on. Pick a later finish date.',
  'several.added': { one: 'Added {count} task to {list}.', other: 'Added {count} tasks to {list}.' },
  'several.subtasksTitle': 'Add several subtasks',
  'several.addSeveral': 'Add several…',
  'several.addedSubtasks': { one: 'Added {count} subtask.', other: 'Added {count} subtasks.' },
} satisfies TranslationTable;
