import type { TranslationTable } from '../../types';

export default {
  'keys.strictModeIsNotOn': 'Chế độ nghiêm ngặt chưa bật',
  'keys.noRecoveryCode': 'Tài khoản này không có mã khôi phục',
  'keys.thatWasADifferentAccount': 'Lần đăng nhập đó là của tài khoản khác nên không có gì thay đổi.',
  'keys.confirmedNowChange': 'Đã xác nhận. Giờ bạn có thể đổi cài đặt mã hóa.',
  'keys.confirmItsYou': 'Xác nhận đó là bạn',
  'keys.confirmBanner': 'Đăng nhập lại bằng cùng tài khoản để xác nhận thay đổi này.',
  'keys.confirmItsYouFirst': 'Để đổi mục này, hãy xác nhận đó là bạn trước: đăng nhập lại rồi thử lần nữa.',
  'keys.unlockFirst': 'Hãy mở khóa trước',
  'keys.noKeyRecord': 'Không có bản ghi khóa',
  'keys.thatRecoveryCodeIsNotRight': 'Mã khôi phục đó không đúng.',
  'keys.thatPassphraseIsNotRight': 'Cụm mật khẩu đó không đúng.',
  'keys.serverKeyDiffers': 'Dịch vụ đưa ra một khóa khác với khóa thiết bị này ghi nhớ. Thiết bị này tiếp tục dùng khóa của mình.',
  'keys.itemsCouldNotBeDecrypted': { other: 'Không thể giải mã {count} mục. Đồng bộ sẽ yêu cầu lại.' },
  'keys.badKeyReply': 'Dịch vụ khóa đã gửi một phản hồi không đọc được.',
  'keys.itemsKeptAside': { other: '{count} mục từ đồng bộ bị hỏng và đã bị bỏ qua; mọi thứ khác vẫn ở đây.' },
} satisfies TranslationTable;
