import type { TranslationTable } from '../../types';

export default {
  'atRest.upgradingTitle': 'Đang cập nhật Quorvane…',
  'atRest.upgradingBody': 'Giờ đây Quorvane cũng lưu các việc của bạn ở dạng mã hóa trên máy tính này. Việc này chỉ diễn ra một lần và mất vài giây; Quorvane sẽ tự khởi động lại.',
  'atRest.lockedTitle': 'Quorvane chưa mở được dữ liệu của bạn',
  'atRest.lockedBody':
    'Các việc của bạn trên máy tính này được mã hóa bằng một khóa lưu trong chuỗi khóa của hệ thống, và Quorvane vừa không đọc được khóa đó. Không có gì bị thay đổi. Nếu máy tính hỏi Quorvane có được dùng chuỗi khóa không, hãy cho phép rồi thử lại.',
  'atRest.linuxKeyring': 'Trên Linux, chuỗi khóa là keyring của bạn (GNOME Keyring, KWallet hoặc KeePassXC): hãy mở và mở khóa nó, rồi chọn Thử lại.',
  'atRest.tryAgain': 'Thử lại',
  'atRest.keychainWaitTitle': 'Đang chờ chuỗi khóa của bạn…',
  'atRest.keychainWaitBody':
    'Khóa của các công việc trên máy tính này được giữ trong chuỗi khóa của hệ thống. Nếu một cửa sổ hỏi mật khẩu chuỗi khóa, hãy nhập vào và Quorvane sẽ tiếp tục. Nếu bạn hủy, Quorvane không thay đổi gì: các công việc và khóa của chúng vẫn giữ nguyên.',
  'atRest.keychainNewTitle': 'Đang thiết lập chuỗi khóa của bạn…',
  'atRest.keychainNewBody':
    'Quorvane giữ khóa mã hóa công việc của bạn trên máy tính này trong chuỗi khóa của hệ thống. Hệ thống có thể yêu cầu bạn chọn mật khẩu cho một chuỗi khóa mới: hãy chọn mật khẩu bạn sẽ nhớ, vì sau này nó dùng để mở khóa chuỗi khóa. Nếu bạn hủy, Quorvane chạy mà không mã hóa bản sao trên máy tính này.',
  'atRest.missingTitle': 'Quorvane không tìm thấy khóa cho các việc của bạn',
  'atRest.missingBody':
    'Các việc của bạn trên máy tính này được mã hóa bằng một khóa lưu trong chuỗi khóa của hệ thống, và khóa đó không còn nữa. Điều này có thể xảy ra khi chuỗi khóa bị đặt lại. Nếu bạn lấy lại được chuỗi khóa, hãy làm vậy rồi thử lại, hoặc bắt đầu lại từ đầu: khi đó Quorvane sẽ mở trống trên máy tính này.',
  'atRest.signInTitle': 'Đăng nhập để mở các việc của bạn',
  'atRest.missingBodyAccount':
    'Hiện Quorvane không mở được các việc của bạn trên máy tính này. Bạn có tài khoản? Hãy đăng nhập để lấy lại khóa, và các việc sẽ trở lại đúng như bạn để lại, kể cả những thay đổi chưa kịp đồng bộ.',
  'atRest.signIn': 'Đăng nhập',
  'atRest.startFresh': 'Bắt đầu lại từ đầu',
  'atRest.recoveringTitle': 'Đang lấy lại các việc của bạn…',
  'atRest.recoveringBody': 'Tài khoản của bạn đã mở bản sao trước đây của máy tính này. Quorvane đang đặt nó trở lại và sẽ tự tải lại.',
  'atRest.settingsTitle': 'Trên máy tính này',
  'atRest.settingsOn': 'Đã mã hóa',
  'atRest.settingsOff': 'Chưa mã hóa',
  'atRest.settingsOnHint': 'Các việc và cài đặt của bạn được lưu ở dạng mã hóa trên máy tính này, bằng một khóa lưu trong chuỗi khóa của hệ thống.',
  'atRest.settingsNoKeychainHint':
    'Không có chuỗi khóa nào dùng được, nên các việc của bạn được lưu không mã hóa trên máy tính này. Hãy cài hoặc mở khóa một keyring rồi khởi động lại Quorvane để mã hóa chúng.',
  'atRest.settingsFailedHint': 'Việc mã hóa các việc của bạn trên máy tính này không thành công, nên tạm thời chúng vẫn chưa được mã hóa. Quorvane sẽ thử lại ở lần khởi động tới.',
  'atRest.exportNote': 'Các tệp xuất không được mã hóa: hãy cất chúng ở nơi an toàn, hoặc xóa khi không cần nữa.',
  'atRest.wrongKeyTitle': 'Không thể mở các việc của bạn bằng khóa trong chuỗi khóa',
  'atRest.wrongKeyBody':
    'Chùm khóa đang giữ một khóa khác với khóa đã dùng để mã hóa các việc của bạn trên máy tính này. Không có gì bị xóa: các việc của bạn được cất riêng trên máy tính này. Hãy đưa đúng khóa trở lại chuỗi khóa rồi chọn Thử lại, các việc sẽ quay về. Bạn cũng có thể tạm tiếp tục mà không có chúng; chúng vẫn được cất riêng cho đến khi đúng khóa quay lại.',
  'atRest.continueWithout': 'Tiếp tục mà không có chúng',
  'atRest.keepFailedTitle': 'Không có gì bị thay đổi',
  'atRest.keepFailedBody': 'Quorvane không thể lưu bản sao dữ liệu trước đây của bạn vào tệp, nên đã không thay đổi hay xóa gì. Có thể ổ đĩa đã đầy: hãy giải phóng dung lượng rồi thử lại.',
  'atRest.keptTitle': 'Đã cất riêng',
  'atRest.keptHint':
    'Các bản sao dữ liệu này không mở được bằng khóa trong chuỗi khóa. Quorvane giữ chúng và thử lại mỗi lần khởi động: chúng sẽ quay về khi khóa mở được chúng có lại trong chuỗi khóa.',
  'atRest.keptCopy': 'Bản sao ngày {date}, {size}',
} satisfies TranslationTable;
