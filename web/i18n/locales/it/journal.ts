import type { TranslationTable } from '../../types';

export default {
  'journal.title': 'Diario',
  'journal.label': 'Diario',
  'journal.placeholder': 'Qualche parola su oggi, se ti va.',
  'journal.openMenu': 'Apri menu',
  'journal.count': { one: '1 voce', many: '{count} di voci', other: '{count} voci' },
  'journal.off': 'Il diario è disattivato.',
  'journal.turnOn': 'Attivalo',
  'journal.empty': 'Ancora nessuna voce. Scrivi una riga nella pagina Oggi e comparirà qui.',
  'journal.hint': 'Fai clic su una voce per modificarla; svuotala per eliminarla.',
  'journal.entryLabel': 'Voce del diario del {date}',
} satisfies TranslationTable;
