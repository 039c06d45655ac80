import type { TranslationTable } from '../../types';

export default {
  'atRest.upgradingTitle': 'Actualizando Quorvane…',
  'atRest.upgradingBody': 'Quorvane ahora también guarda tus tareas cifradas en este ordenador. Esto ocurre una sola vez y tarda unos segundos; Quorvane se reinicia solo.',
  'atRest.lockedTitle': 'Quorvane aún no puede abrir tus datos',
  'atRest.lockedBody':
    'Tus tareas en este ordenador están cifradas con una clave guardada en el llavero del sistema, y Quorvane no ha podido leerla ahora mismo. No se ha cambiado nada. Si el ordenador te ha preguntado si Quorvane puede usar el llavero, permítelo y vuelve a intentarlo.',
  'atRest.linuxKeyring': 'En Linux, el llavero es tu keyring (GNOME Keyring, KWallet o KeePassXC): ábrelo y desbloquéalo, y luego elige Reintentar.',
  'atRest.tryAgain': 'Reintentar',
  'atRest.keychainWaitTitle': 'Esperando a tu llavero…',
  'atRest.keychainWaitBody':
    'La clave de tus tareas en este equipo se guarda en el llavero del sistema. Si una ventana te pide la contraseña del llavero, escríbela y Quorvane continuará. Si la cancelas, Quorvane no cambia nada: tus tareas y su clave quedan como están.',
  'atRest.keychainNewTitle': 'Preparando tu llavero…',
  'atRest.keychainNewBody':
    'Quorvane guarda en el llavero del sistema la clave que cifra tus tareas en este equipo. Puede que el sistema te pida elegir una contraseña para un llavero nuevo: elige una que recuerdes, porque luego desbloquea el llavero. Si cancelas, Quorvane funciona sin cifrar la copia de este equipo.',
  'atRest.missingTitle': 'Quorvane no encuentra la clave de tus tareas',
  'atRest.missingBody':
    'Tus tareas en este ordenador están cifradas con una clave guardada en el llavero del sistema, y esa clave ya no está. Puede pasar cuando se restablece el llavero. Si puedes recuperar el llavero, hazlo y vuelve a intentarlo, o empieza de cero: Quorvane se abrirá vacío en este ordenador.',
  'atRest.signInTitle': 'Inicia sesión para abrir tus tareas',
  'atRest.missingBodyAccount':
    'Quorvane no puede abrir tus tareas en este ordenador ahora mismo. ¿Tienes una cuenta? Inicia sesión para recuperar tu clave y tus tareas volverán tal como las dejaste, incluidos los cambios que aún no se habían sincronizado.',
  'atRest.signIn': 'Iniciar sesión',
  'atRest.startFresh': 'Empezar de cero',
  'atRest.recoveringTitle': 'Recuperando tus tareas…',
  'atRest.recoveringBody': 'Tu cuenta ha abierto la copia anterior de este ordenador. Quorvane la está restaurando y se recargará solo.',
  'atRest.settingsTitle': 'En este ordenador',
  'atRest.settingsOn': 'Cifrado',
  'atRest.settingsOff': 'Sin cifrar',
  'atRest.settingsOnHint': 'Tus tareas y ajustes se guardan cifrados en este ordenador, con una clave guardada en el llavero del sistema.',
  'atRest.settingsNoKeychainHint':
    'No había ningún llavero disponible, así que tus tareas se guardan sin cifrar en este ordenador. Instala o desbloquea un keyring y reinicia Quorvane para cifrarlas.',
  'atRest.settingsFailedHint': 'No se pudieron cifrar tus tareas en este ordenador, así que por ahora siguen sin cifrar. Quorvane lo volverá a intentar en el próximo inicio.',
  'atRest.exportNote': 'Las exportaciones no están cifradas: guarda los archivos en un lugar seguro o bórralos cuando ya no los necesites.',
  'atRest.wrongKeyTitle': 'Tus tareas no se abren con la clave del llavero',
  'atRest.wrongKeyBody':
    'El llavero guarda una clave distinta de la que se usó para cifrar tus tareas en este ordenador. No se ha borrado nada: tus tareas quedan apartadas en este ordenador. Vuelve a poner la clave correcta en el llavero y elige Reintentar, y volverán. También puedes continuar sin ellas por ahora; seguirán apartadas hasta que vuelva la clave correcta.',
  'atRest.continueWithout': 'Continuar sin ellas',
  'atRest.keepFailedTitle': 'No se ha cambiado nada',
  'atRest.keepFailedBody':
    'Quorvane no pudo guardar una copia de tus datos anteriores en un archivo, así que no cambió ni borró nada. Puede que el disco esté lleno: libera espacio y vuelve a intentarlo.',
  'atRest.keptTitle': 'Apartadas',
  'atRest.keptHint':
    'Estas copias de tus datos no se abren con la clave del llavero. Quorvane las conserva y las prueba en cada inicio: volverán cuando la clave que las abre esté de nuevo en el llavero.',
  'atRest.keptCopy': 'Copia del {date}, {size}',
} satisfies TranslationTable;
