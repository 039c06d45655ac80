import type { TranslationTable } from '../../types';

export default {
  'main.signedIn': 'Sesión iniciada',
  'main.signInFailed': 'Error al iniciar sesión ({authError})',
  'main.cannotSave': 'Ahora mismo no se pueden guardar tus cambios. Deja Quorvane abierto: lo sigue intentando.',
  'main.workAtRisk': 'El guardado sigue fallando, así que los cambios hechos desde entonces pueden perderse. Descarga una copia de tus datos para conservarlos; Quorvane lo sigue intentando.',
  'main.closeUnsaved': 'Tus últimos cambios aún no se han guardado. ¿Cerrar Quorvane de todos modos y perderlos?',
  'main.dataKeptAside': 'No se pudieron leer algunos datos guardados. Se apartaron y tus cambios se guardan.',
  'main.dataNotSaved': 'No se pudieron abrir tus datos guardados. No se escribe nada encima, así que los cambios de ahora no se guardan.',
  'main.databaseKeptAside':
    'No se pudieron abrir tus datos guardados. Se conservan intactos en la carpeta «damaged-storage» de la carpeta de datos de Quorvane y se empezó de nuevo: tus cambios se guardan.',
} satisfies TranslationTable;
