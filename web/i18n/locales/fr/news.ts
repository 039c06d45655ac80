import type { TranslationTable } from '../../types';

export default {
  'news.unread': { one: '{count} nouvelle', many: '{count} nouvelles', other: '{count} nouvelles' },
  'news.tabUpdates': 'Mises à jour',
  'news.tabNews': 'Actualités',
  'news.new': 'Nouveau',
  'news.nothingUpdates': "Rien de neuf dans cette version pour l'instant.",
  'news.nothing': 'Aucune actualité pour le moment.',
  'news.allReleaseNotes': 'Toutes les notes de version',
  'news.watchInBrowser': 'Regarder dans le navigateur',
  'news.sections': 'Sections des actualités',
} satisfies TranslationTable;
