import type { TranslationTable } from '../../types';

export default {
  'news.unread': { one: '{count} nova', many: '{count} novas', other: '{count} novas' },
  'news.tabUpdates': 'Atualizações',
  'news.tabNews': 'Notícias',
  'news.new': 'Novo',
  'news.nothingUpdates': 'Ainda não há novidades nesta versão.',
  'news.nothing': 'Nenhuma notícia no momento.',
  'news.allReleaseNotes': 'Todas as notas de versão',
  'news.watchInBrowser': 'Assistir no navegador',
  'news.sections': 'Seções de notícias',
} satisfies TranslationTable;
