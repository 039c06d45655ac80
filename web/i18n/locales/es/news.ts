import type { TranslationTable } from '../../types';

export default {
  'news.unread': { one: '{count} nueva', many: '{count} nuevas', other: '{count} nuevas' },
  'news.tabUpdates': 'Novedades',
  'news.tabNews': 'Noticias',
  'news.new': 'Nuevo',
  'news.nothingUpdates': 'Aún no hay novedades en esta versión.',
  'news.nothing': 'No hay noticias por ahora.',
  'news.allReleaseNotes': 'Todas las notas de versión',
  'news.watchInBrowser': 'Ver en el navegador',
  'news.sections': 'Secciones de noticias',
} satisfies TranslationTable;
