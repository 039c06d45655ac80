import type { TranslationTable } from '../../types';

export default {
  'keys.strictModeIsNotOn': 'El modo estricto no está activado',
  'keys.noRecoveryCode': 'Esta cuenta no tiene código de recuperación',
  'keys.thatWasADifferentAccount': 'Ese inicio de sesión era de otra cuenta, así que no ha cambiado nada.',
  'keys.confirmedNowChange': 'Confirmado. Ya puedes cambiar el ajuste de cifrado.',
  'keys.confirmItsYou': 'Confirma que eres tú',
  'keys.confirmBanner': 'Vuelve a iniciar sesión con la misma cuenta para confirmar este cambio.',
  'keys.confirmItsYouFirst': 'Para cambiar esto, confirma primero que eres tú: vuelve a iniciar sesión y prueba otra vez.',
  'keys.unlockFirst': 'Desbloquea primero',
  'keys.noKeyRecord': 'No hay registro de clave',
  'keys.thatRecoveryCodeIsNotRight': 'Ese código de recuperación no es correcto.',
  'keys.thatPassphraseIsNotRight': 'Esa frase de contraseña no es correcta.',
  'keys.serverKeyDiffers': 'El servicio ofrece una clave distinta de la que recuerda este dispositivo. Este dispositivo sigue usando la suya.',
  'keys.itemsCouldNotBeDecrypted': {
    one: 'No se pudo descifrar {count} elemento. La sincronización lo volverá a pedir.',
    many: 'No se pudieron descifrar {count} de elementos. La sincronización los volverá a pedir.',
    other: 'No se pudieron descifrar {count} elementos. La sincronización los volverá a pedir.',
  },
  'keys.badKeyReply': 'El servicio de claves envió una respuesta ilegible.',
  'keys.itemsKeptAside': {
    one: '{count} elemento de la sincronización estaba dañado y se dejó fuera; todo lo demás está aquí.',
    many: '{count} de elementos de la sincronización estaban dañados y se dejaron fuera; todo lo demás está aquí.',
    other: '{count} elementos de la sincronización estaban dañados y se dejaron fuera; todo lo demás está aquí.',
  },
} satisfies TranslationTable;
