import type { TranslationTable } from '../../types';

export default {
  'done.title': 'Todo hecho por hoy',
  'done.line': { one: '{count} tarea completada', many: '{count} de tareas completadas', other: '{count} tareas completadas' },
  'done.newPicture': 'Nueva imagen por llegar al nivel {level}',
  'done.share': 'Compartir',
  'done.dialogTitle': 'Hoy, hecho',
  'done.savePicture': 'Guardar imagen',
  'done.saved': 'Imagen guardada',
  'done.couldNotMake': 'No se pudo crear la imagen',
} satisfies TranslationTable;
