import type { TranslationTable } from '../../types';

export default {
  'news.unread': { one: '{count} nieuw', other: '{count} nieuw' },
  'news.tabUpdates': 'Updates',
  'news.tabNews': 'Nieuws',
  'news.new': 'Nieuw',
  'news.nothingUpdates': 'Nog niets nieuws in deze versie.',
  'news.nothing': 'Op dit moment geen nieuws.',
  'news.allReleaseNotes': 'Alle releaseopmerkingen',
  'news.watchInBrowser': 'Bekijken in de browser',
  'news.sections': 'Nieuwsonderdelen',
} satisfies TranslationTable;
