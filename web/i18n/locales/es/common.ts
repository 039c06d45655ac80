import type { TranslationTable } from '../../types';

export default {
  'common.add': 'Añadir',
  'common.cancel': 'Cancelar',
  'common.undo': 'Deshacer',
  'common.today': 'Hoy',
  'common.tomorrow': 'Mañana',
  'common.calendar': 'Calendario',
  'common.focus': 'Enfoque',
  'common.resolutions': 'Propósitos',
  'common.bucketList': 'Lista de deseos',
  'common.statistics': 'Estadísticas',
  'common.close': 'Cerrar',
  'common.dismiss': 'Descartar',
  'common.somethingWentWrong': 'Algo ha fallado',
  'common.yourTasksAreSafeOnThis': 'Tus tareas están a salvo en este dispositivo. Lo que falla es la pantalla, no tus datos.',
  'common.ifYouTellUsAboutThis': 'Si nos lo cuentas, las líneas de abajo son la parte útil.',
  'common.folder': 'Carpeta',
  'common.filter': 'Filtro',
  'common.open': 'Abrir',
  'common.min': '{m} min',
} satisfies TranslationTable;
