import type { TranslationTable } from '../../types';

export default {
  'news.unread': { one: '{count} neu', other: '{count} neu' },
  'news.tabUpdates': 'Updates',
  'news.tabNews': 'Neuigkeiten',
  'news.new': 'Neu',
  'news.nothingUpdates': 'In dieser Version gibt es noch nichts Neues.',
  'news.nothing': 'Gerade gibt es keine Neuigkeiten.',
  'news.allReleaseNotes': 'Alle Versionshinweise',
  'news.watchInBrowser': 'Im Browser ansehen',
  'news.sections': 'Bereiche der Neuigkeiten',
} satisfies TranslationTable;
