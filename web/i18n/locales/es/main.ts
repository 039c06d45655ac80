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
  'main.databaseEmpty':
    'Tus datos guardados estaban vacíos: su archivo de base de datos no contenía nada, así que no había nada que cargar. Lo que había junto a él se guardó en la carpeta «damaged-storage» de la carpeta de datos de Quorvane y se empezó de nuevo.',
  'main.databaseLogMissing':
    'Faltaba el registro de cambios recientes junto a tus datos guardados, así que los últimos cambios pueden haberse perdido. Se guardó una copia de los datos tal como se encontraron en la carpeta «damaged-storage» de la carpeta de datos de Quorvane; el resto está cargado.',
  'main.recordsKeptAside': {
    one: 'No se pudo leer {count} registro guardado (no tiene id o está dañado) y se dejó fuera. Los datos tal como se encontraron se apartaron; todo lo demás está cargado y se guarda.',
    many: 'No se pudieron leer {count} de registros guardados (no tienen id o están dañados) y se dejaron fuera. Los datos tal como se encontraron se apartaron; todo lo demás está cargado y se guarda.',
    other: 'No se pudieron leer {count} registros guardados (no tienen id o están dañados) y se dejaron fuera. Los datos tal como se encontraron se apartaron; todo lo demás está cargado y se guarda.',
  },
  'main.recordsNotKept': {
    one: 'No se pudo leer {count} registro guardado y no se pudieron apartar los datos tal como se encontraron. No se escribe nada encima, así que los cambios de ahora no se guardan.',
    many: 'No se pudieron leer {count} de registros guardados y no se pudieron apartar los datos tal como se encontraron. No se escribe nada encima, así que los cambios de ahora no se guardan.',
    other: 'No se pudieron leer {count} registros guardados y no se pudieron apartar los datos tal como se encontraron. No se escribe nada encima, así que los cambios de ahora no se guardan.',
  },
} satisfies TranslationTable;
