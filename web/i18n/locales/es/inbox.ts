import type { TranslationTable } from '../../types';

export default {
  'inbox.title': 'Añadir tareas por correo',
  'inbox.summary': 'Reenvía un correo a tu dirección privada y se convierte en una tarea en tus dispositivos. Se sella con tu clave en cuanto llega.',
  'inbox.turnOn': 'Activar',
  'inbox.offHint': 'Recibes una dirección propia; solo tus dispositivos pueden leer lo que se envía a ella.',
  'inbox.needsKeys': 'Primero desbloquea tu clave de cifrado en este dispositivo.',
  'inbox.turnOnTitle': '¿Activar la bandeja de correo?',
  'inbox.turnOnConfirm': 'El correo enviado a tu dirección espera sellado en el servicio hasta que uno de tus dispositivos lo convierte en tarea.',
  'inbox.copy': 'Copiar',
  'inbox.copied': 'Copiado',
  'inbox.landsIn': 'Las tareas van a',
  'inbox.inboxList': 'Bandeja de entrada',
  'inbox.howItWorks':
    'El asunto se convierte en la tarea y se lee como texto escrito, así que funcionan fechas, etiquetas y listas. El texto del correo va a las notas. Hasta {perTask} adjuntos de {size} cada uno, {perDay} correos al día.',
  'inbox.privacy': 'El servicio no puede leer tu correo: se sella con tu clave al llegar. El correo que ningún dispositivo recoge se borra a los {days} días.',
  'inbox.regenerate': 'Nueva dirección',
  'inbox.regenerateConfirm': '¿Crear una dirección nueva? La anterior deja de funcionar de inmediato.',
  'inbox.turnOff': 'Desactivar',
  'inbox.turnOffConfirm': '¿Desactivar la bandeja de correo? El correo enviado a la dirección dejará de llegar.',
  'inbox.turnOffConfirmPending': {
    one: '¿Desactivar la bandeja de correo? Aún espera {n} correo, que se perderá.',
    many: '¿Desactivar la bandeja de correo? Aún esperan {n} correos, que se perderán.',
    other: '¿Desactivar la bandeja de correo? Aún esperan {n} correos, que se perderán.',
  },
  'inbox.failed': 'No ha funcionado. Inténtalo más tarde.',
  'inbox.noSubject': '(sin asunto)',
  'inbox.fromLine': 'De: {from}',
  'inbox.taskAddedFromEmail': 'Tarea añadida desde el correo: {title}',
  'inbox.open': 'Abrir',
  'inbox.address': 'Tu dirección de entrada',
} satisfies TranslationTable;
