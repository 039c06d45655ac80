import type { TranslationTable } from '../../types';

export default {
  'recurrence.daily': 'Ogni giorno',
  'recurrence.everyDays': { one: 'Ogni giorno', many: 'Ogni {count} di giorni', other: 'Ogni {count} giorni' },
  'recurrence.weekdays': 'Nei giorni feriali',
  'recurrence.weekly': 'Ogni settimana',
  'recurrence.everyWeeks': { one: 'Ogni settimana', many: 'Ogni {count} di settimane', other: 'Ogni {count} settimane' },
  'recurrence.monthly': 'Ogni mese',
  'recurrence.everyMonth': 'Ogni mese',
  'recurrence.everyMonths': { one: 'Ogni mese', many: 'Ogni {count} di mesi', other: 'Ogni {count} mesi' },
  'recurrence.yearly': 'Ogni anno',
  'recurrence.everyYear': 'Ogni anno',
  'recurrence.everyYears': { one: 'Ogni anno', many: 'Ogni {count} di anni', other: 'Ogni {count} anni' },
  'recurrence.onDays': '{base}: {days}',
  'recurrence.onNth1': '{base} il primo {weekday}',
  'recurrence.onNth2': '{base} il secondo {weekday}',
  'recurrence.onNth3': '{base} il terzo {weekday}',
  'recurrence.onNth4': '{base} il quarto {weekday}',
  'recurrence.onNthLast': '{base} l’ultimo {weekday}',
  'recurrence.ofMonth': '{text} di {month}',
  'recurrence.until': '{base} fino al {date}',
} satisfies TranslationTable;
