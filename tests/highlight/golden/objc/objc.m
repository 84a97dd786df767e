#import <Foundation/Foundation.h>
#import "EXUtilities.h"

@interface Greeter : NSObject <NSCopying>
@property (nonatomic, strong) NSString *name;
- (void)greet:(NSString *)who times:(NSInteger)n;
@end

@implementation Greeter
+ (instancetype)shared { return nil; }
- (void)greet:(NSString *)who times:(NSInteger)n {
    /* block comment */
    NSArray *items = @[@"a", @1, @YES];
    for (int i = 0; i < n; i++) {
        NSLog(@"Hello, %@ #%d\n", who, i); // log
    }
    BOOL ok = [self respondsToSelector:@selector(greet:times:)] ? YES : NO;
}
@end
