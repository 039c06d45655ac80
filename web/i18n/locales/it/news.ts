import type { TranslationTable } from '../../types';

export default {
  'news.unread': { one: '{count} nuova', many: '{count} nuove', other: '{count} nuove' },
  'news.tabUpdates': 'Aggiornamenti',
  'news.tabNews': 'Notizie',
  'news.new': 'Nuovo',
  'news.nothingUpdates': 'Ancora nessuna novità in questa versione.',
  'news.nothing': 'Nessuna notizia al momento.',
  'news.allReleaseNotes': 'Tutte le note di rilascio',
  'news.watchInBrowser': 'Guarda nel browser',
  'news.sections': 'Sezioni delle notizie',
} satisfies TranslationTable;
