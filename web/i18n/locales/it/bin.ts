import type { TranslationTable } from '../../types';

export default {
  'bin.title': 'Eliminate di recente',
  'bin.hint': 'Le attività eliminate restano qui per 30 giorni, poi vengono eliminate per sempre.',
  'bin.empty': 'Nulla eliminato negli ultimi 30 giorni.',
  'bin.restore': 'Ripristina',
  'bin.restoreNamed': 'Ripristina «{title}»',
  'bin.restoreAll': 'Ripristina tutto',
  'bin.emptyBin': 'Elimina tutto per sempre',
  'bin.deleteForever': 'Elimina per sempre',
  'bin.deleteForeverNamed': 'Elimina «{title}» per sempre',
  'bin.deleted': 'Eliminata il {date}',
  'bin.daysLeft': { one: 'Manca {count} giorno', many: 'Mancano {count} di giorni', other: 'Mancano {count} giorni' },
  'bin.files': { one: '{count} file', many: '{count} di file', other: '{count} file' },
  'bin.restoredTo': 'Ripristinata in {list}',
  'bin.restoredCount': { one: '{count} attività ripristinata', many: '{count} di attività ripristinate', other: '{count} attività ripristinate' },
  'bin.foreverTitle': 'Eliminare «{title}» per sempre?',
  'bin.foreverHint': 'Il testo e i file vengono eliminati su tutti i dispositivi. L’operazione non si può annullare.',
  'bin.foreverManyTitle': { one: 'Eliminare {count} attività per sempre?', many: 'Eliminare {count} di attività per sempre?', other: 'Eliminare {count} attività per sempre?' },
  'bin.foreverHintMany': 'I testi e i file vengono eliminati su tutti i dispositivi. L’operazione non si può annullare.',
  'bin.deletedForGood': 'Eliminata per sempre',
} satisfies TranslationTable;
