import type { TranslationTable } from '../../types';

export default {
  'matrix.doFirst': 'Do first',
  'matrix.schedule': 'Schedule',
  'matrix.delegate': 'Delegate',
  'matrix.later': 'Later',
  'matrix.title': 'Matrix',
  'matrix.note': 'Importance from priority · urgency from the date. Drag to move.',
  'matrix.doFirstHint': 'Urgent and important',
  'matrix.scheduleHint': 'Important, not urgent',
  'matrix.delegateHint': 'Urgent, not important',
  'matrix.laterHint': 'Neither urgent nor important',
  'matrix.nothingHere': 'Nothing here.',
  'matrix.count': { one: '{count} task', other: '{count} tasks' },
} satisfies TranslationTable;
